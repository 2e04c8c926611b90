// One HLLAPI command of a script turned into one call of the session
// library's entry point; the outcome is left in ret.
#include <cstring>
#include <new>

#include "argument_parsers.h"
#include "command_table.h"
#include "runner.h"

namespace runner {

char* Runner::PsBuffer() {
  if (!psBuffer_) psBuffer_.reset(new (std::nothrow) char[kPsBufferSize]());
  return psBuffer_.get();
}

std::int16_t Runner::CallHllapi(const char* arguments, int code) {
  std::uint16_t function = static_cast<std::uint16_t>(code);
  std::uint16_t length = 0;
  char* data = stringArg_;
  stringArg_[0] = '\0';

  switch (code) {
    case kConnect:
    case kSendKey:
    case kSetParms:
    case kSearch: {
      const char* pos = arguments;
      length = static_cast<std::uint16_t>(ParseQuoted(&pos, stringArg_));
      if (length == 0) return kLineError;
      if (code == kSearch) {
        Position at = ParsePosition(pos, false, nColumns);
        if (at.value != -1) ret = at.value;
      }
      break;
    }
    case kCopyString: {
      Position at = ParsePosition(arguments, true, nColumns);
      if (at.value == -1) return kLineError;
      data = PsBuffer();
      if (!data) return kLineError;
      ret = at.value;
      // The copy must fit the buffer with its NUL.
      std::int32_t count = at.count;
      if (count > static_cast<std::int32_t>(kPsBufferSize - 1)) count = kPsBufferSize - 1;
      length = static_cast<std::uint16_t>(count);
      break;
    }
    case kCopyPs:
      data = PsBuffer();
      if (!data) return kLineError;
      break;
    case kQuery:
    case kDeinit:
      ret = 0;
      return 0;
    default:  // disconnect, wait, reserve, release, querymodel: no data
      break;
  }

  std::uint16_t rc = static_cast<std::uint16_t>(ret);
  hllapi_(&function, data, &length, &rc);
  ret = static_cast<std::int16_t>(code == kSearch ? length : rc);
  return ret;
}

}  // namespace runner
