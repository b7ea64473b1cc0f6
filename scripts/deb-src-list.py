#!/usr/bin/env python3
"""Writes a private apt source list with deb-src entries for the Debian archive this machine uses.

    deb-src-list.py OUTPUT_DIR [--apt-etc DIR] [--codename NAME]

The entries come from the machine's own apt configuration, so the mirror is whatever the machine is
set to use: the enabled deb entries of the deb822 files (sources.list.d/*.sources) and the deb lines
of the one-line files (sources.list, sources.list.d/*.list), each turned into a deb-src entry with
the same address, components and options (the signing key among them). Only the release's own suite
(the machine's codename, as in bookworm) is taken: its sources stay the same for the life of the
release, so every build gets the same ones, while the -updates and -security suites change over time
and a mirror may list sources there that it cannot serve yet. Other repositories (a vendor's, or a
suite named otherwise) are left out.

Writes OUTPUT_DIR/sources.list (from the one-line entries) and OUTPUT_DIR/sources.list.d/debian.sources
(from the deb822 ones), for apt's Dir::Etc::SourceList and Dir::Etc::SourceParts. Prints the number of
entries; exits 1 with a one-line error when the machine has no Debian source configured.
"""

import argparse
import glob
import os
import sys


def release_codename(apt_etc):
    os_release = os.path.join(os.path.dirname(os.path.normpath(apt_etc)), "os-release")
    try:
        with open(os_release, encoding="utf-8") as f:
            for line in f:
                key, _, value = line.strip().partition("=")
                if key == "VERSION_CODENAME":
                    return value.strip('"')
    except OSError:
        pass
    return ""


def deb822_stanzas(text):
    """The stanzas of a deb822 file: lists of (field, value lines), comments dropped."""
    stanzas, fields = [], []
    for line in text.splitlines():
        if line.startswith("#"):
            continue
        if not line.strip():
            if fields:
                stanzas.append(fields)
            fields = []
        elif line[0] in " \t" and fields:
            fields[-1][1].append(line)
        else:
            name, _, value = line.partition(":")
            fields.append((name.strip(), [value.strip()]))
    if fields:
        stanzas.append(fields)
    return stanzas


def debian_deb822_stanza(fields, codename):
    """The stanza as a deb-src entry for the release's own suite only, or None."""
    values = {name.lower(): lines for name, lines in fields}
    single = lambda name: " ".join(values.get(name, [""])).split()
    if "deb" not in single("types"):
        return None
    if " ".join(single("enabled")).lower() in ("no", "false", "without", "off", "disable"):
        return None
    if codename not in single("suites") or not single("uris") or not single("components"):
        return None
    out = []
    for name, lines in fields:
        key = name.lower()
        if key == "types":
            lines = ["deb-src"]
        elif key == "suites":
            lines = [codename]
        out.append(name + ":" + (" " + lines[0] if lines[0] else ""))
        out.extend(lines[1:])
    return "\n".join(out)


def debian_one_line_entry(line, codename):
    """A one-line 'deb' entry as a deb-src line if its suite is the release's, or None."""
    words = line.split("#", 1)[0].split()
    if not words or words[0] != "deb":
        return None
    rest = words[1:]
    options = []
    if rest and rest[0].startswith("["):
        while rest:
            word = rest.pop(0)
            options.append(word)
            if word.endswith("]"):
                break
    if len(rest) < 3 or rest[1] != codename:
        return None
    return " ".join(["deb-src"] + options + rest)


def main():
    parser = argparse.ArgumentParser(description="deb-src entries for the Debian archive this machine uses")
    parser.add_argument("output_dir")
    parser.add_argument("--apt-etc", default="/etc/apt")
    parser.add_argument("--codename", default=None, help="the release (default: VERSION_CODENAME of os-release)")
    args = parser.parse_args()

    codename = args.codename if args.codename is not None else release_codename(args.apt_etc)
    if not codename:
        print("deb-src-list: cannot tell this machine's Debian release (no VERSION_CODENAME)", file=sys.stderr)
        return 1

    one_line_files = [os.path.join(args.apt_etc, "sources.list")]
    one_line_files += sorted(glob.glob(os.path.join(args.apt_etc, "sources.list.d", "*.list")))
    deb822_files = sorted(glob.glob(os.path.join(args.apt_etc, "sources.list.d", "*.sources")))

    lines, stanzas = [], []
    for path in one_line_files:
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as f:
                lines += [e for e in (debian_one_line_entry(l, codename) for l in f) if e]
    for path in deb822_files:
        with open(path, encoding="utf-8") as f:
            stanzas += [s for s in (debian_deb822_stanza(s, codename) for s in deb822_stanzas(f.read())) if s]

    if not lines and not stanzas:
        print(f"deb-src-list: no Debian source for '{codename}' is configured in {args.apt_etc}", file=sys.stderr)
        return 1

    parts = os.path.join(args.output_dir, "sources.list.d")
    os.makedirs(parts, exist_ok=True)
    with open(os.path.join(args.output_dir, "sources.list"), "w", encoding="utf-8") as f:
        f.write("".join(l + "\n" for l in lines))
    with open(os.path.join(parts, "debian.sources"), "w", encoding="utf-8") as f:
        f.write("\n\n".join(stanzas) + ("\n" if stanzas else ""))
    print(len(lines) + len(stanzas))
    return 0


if __name__ == "__main__":
    sys.exit(main())
