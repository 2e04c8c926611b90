#!/usr/bin/env python3
"""Turns a native tool's manual source into its manual page (roff, section 1)
and a C++ header holding its --help and usage texts, so that the two never
tell different stories.

    make_manual.py SOURCE VERSION PAGE.1 HEADER.h

The source is plain text, laid out as --help prints it:

    NAME - one line on what it does           (first line)

    SYNOPSIS                                  (a section: a title in capitals)
      NAME ARGUMENTS...                       (one usage form a line)

    DESCRIPTION
      A paragraph: lines indented by two      (blank lines part paragraphs)

      --option ARG                            (an item: its tag at two,
          what it does                         its text at six or more)
      0  what it means                        (or tag and text on one line,
                                               parted by two blanks)
        an example, indented by four          (kept as it stands)

--help prints "usage:" with the synopsis, then DESCRIPTION, OPTIONS and
EXIT STATUS as they stand in the source; the page has every section.
"""
import re
import sys

HELP_SECTIONS = ("DESCRIPTION", "OPTIONS", "EXIT STATUS")


class SourceError(Exception):
    pass


def parse(text):
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    match = re.fullmatch(r"(\S+) - (\S.*)", lines[0]) if lines else None
    if not match:
        raise SourceError("line 1: expected 'NAME - what it does'")
    name, summary = match.groups()
    sections = []  # (title, [(line number, text)])
    for number, line in enumerate(lines[1:], start=2):
        if line != line.rstrip():
            raise SourceError(f"line {number}: blanks at the end")
        if "\t" in line:
            raise SourceError(f"line {number}: a tab")
        if re.fullmatch(r"[A-Z][A-Z ]*[A-Z]", line):
            sections.append((line, []))
        elif not sections:
            if line:
                raise SourceError(f"line {number}: text before the first section")
        else:
            sections[-1][1].append((number, line))
    titles = [title for title, _ in sections]
    if "SYNOPSIS" not in titles or "DESCRIPTION" not in titles:
        raise SourceError("a SYNOPSIS and a DESCRIPTION section are needed")
    return name, summary, sections


def indent(line):
    return len(line) - len(line.lstrip(" "))


def blocks(body):
    """The section's body as ("para", lines), ("item", tag, lines), ("example", lines)."""
    out = []
    previous_blank = True
    for index, (number, line) in enumerate(body):
        if not line:
            previous_blank = True
            continue
        depth = indent(line)
        text = line.strip()
        following = body[index + 1][1] if index + 1 < len(body) else ""
        if depth == 2:
            one_line = re.fullmatch(r"(\S+) {2,}(\S.*)", text)
            if following and indent(following) >= 6:
                out.append(["item", text, []])
            elif one_line:
                out.append(["item", one_line.group(1), [one_line.group(2)]])
            elif not previous_blank and out and out[-1][0] == "para":
                out[-1][1].append(text)
            else:
                out.append(["para", [text]])
        elif depth == 4:
            if previous_blank or not out or out[-1][0] != "example":
                out.append(["example", []])
            out[-1][1].append(line[4:])
        elif depth >= 6 and out and out[-1][0] == "item" and not previous_blank:
            out[-1][2].append(text)
        else:
            raise SourceError(f"line {number}: indented by {depth}; expected 2, 4, or 6 and more under an item")
        previous_blank = False
    return out


def roff_text(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def roff_words(text, name):
    """A usage form or an item's tag: the program and options in bold,
    what the user fills in in italics, brackets and bars as they are."""
    out = []
    for token in re.split(r"(\s+|[\[\]|]|\.\.\.)", text):
        if not token or token.isspace() or token in ("[", "]", "|", "..."):
            out.append(roff_text(token))
        elif token == name or token.startswith("-"):
            out.append("\\fB" + roff_text(token) + "\\fR")
        elif re.fullmatch(r"[0-9]+", token):
            out.append(roff_text(token))
        else:
            out.append("\\fI" + roff_text(token) + "\\fR")
    return "".join(out)


def manual_page(name, summary, sections, version):
    page = [f'.TH {name.upper()} 1 "" "Tessarin {version}" "User Commands"',
            ".SH NAME", f"{roff_text(name)} \\- {roff_text(summary)}"]
    for title, body in sections:
        page.append(f'.SH "{title}"' if " " in title else f".SH {title}")
        if title == "SYNOPSIS":
            forms = [line.strip() for _, line in body if line]
            for index, form in enumerate(forms):
                page.append(roff_words(form, name))
                if index + 1 < len(forms):
                    page.append(".br")
            continue
        for block in blocks(body):
            if block[0] == "para":
                page.append(".PP")
                page.extend(roff_text(line) for line in block[1])
            elif block[0] == "item":
                page.append(".TP")
                page.append(roff_words(block[1], name))
                page.extend(roff_text(line) for line in block[2])
            else:
                page.extend([".PP", ".RS 4", ".nf"])
                page.extend(roff_text(line) for line in block[1])
                page.extend([".fi", ".RE"])
    return "\n".join(page) + "\n"


def usage_text(sections):
    body = dict(sections)["SYNOPSIS"]
    forms = [line.strip() for _, line in body if line]
    return "".join(("usage: " if index == 0 else "       ") + form + "\n" for index, form in enumerate(forms))


def help_text(sections):
    text = usage_text(sections)
    for title, body in sections:
        if title not in HELP_SECTIONS:
            continue
        lines = [line for _, line in body]
        while lines and not lines[-1]:
            lines.pop()
        while lines and not lines[0]:
            lines.pop(0)
        text += "\n"
        if title != "DESCRIPTION":
            text += title.capitalize() + ":\n"
        text += "".join(line + "\n" for line in lines)
    return text


def c_string(text):
    out = []
    for line in text.splitlines(keepends=True):
        escaped = "".join(c if 32 <= ord(c) < 127 and c not in '"\\' else
                          {"\n": "\\n", '"': '\\"', "\\": "\\\\"}.get(c, f"\\{ord(c):03o}") for c in line)
        out.append(f'    "{escaped}"')
    return "\n".join(out) if out else '    ""'


def header(source, usage, help):
    return (f"// Generated from {source} by cmake/manual/make_manual.py: edit the source.\n"
            "#pragma once\n\n"
            "namespace tool_manual {\n\n"
            "// The usage forms, for a command line the tool cannot take.\n"
            f"inline constexpr char kUsage[] =\n{c_string(usage)};\n\n"
            "// What --help prints.\n"
            f"inline constexpr char kHelp[] =\n{c_string(help)};\n\n"
            "}  // namespace tool_manual\n")


def write_if_changed(path, text):
    try:
        with open(path, encoding="ascii") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)


def main(argv):
    if len(argv) != 5:
        print("usage: make_manual.py SOURCE VERSION PAGE.1 HEADER.h", file=sys.stderr)
        return 2
    source, version, page_path, header_path = argv[1:]
    try:
        with open(source, encoding="ascii") as f:
            name, summary, sections = parse(f.read())
        for _, body in sections:
            blocks(body)
    except (OSError, UnicodeDecodeError, SourceError) as error:
        print(f"{source}: {error}", file=sys.stderr)
        return 1
    write_if_changed(page_path, manual_page(name, summary, sections, version))
    write_if_changed(header_path, header(source, usage_text(sections), help_text(sections)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
