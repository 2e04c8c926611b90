// pellucor --pcap OUT.pcap [--date YYYY-MM-DD] IN.RAW: the dump as a
// capture file for network analysers.
#pragma once

namespace pellucor_tool {

// True when the arguments ask for a capture file.
bool IsPcapCommand(int argc, char** argv);

// Runs it; the exit status.
int RunPcapCommand(int argc, char** argv);

}  // namespace pellucor_tool
