#!/usr/bin/env python3
"""The deb-src list that the Windows build's image libraries are fetched with, from apt configurations
written here (hosts under example.org only)."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "deb-src-list.py")


class DebSrcList(unittest.TestCase):
    def run_script(self, files, codename="bookworm"):
        with tempfile.TemporaryDirectory() as root:
            etc = os.path.join(root, "apt")
            os.makedirs(os.path.join(etc, "sources.list.d"))
            for name, text in files.items():
                with open(os.path.join(etc, name), "w", encoding="utf-8") as f:
                    f.write(text)
            out = os.path.join(root, "out")
            result = subprocess.run([sys.executable, SCRIPT, out, "--apt-etc", etc, "--codename", codename],
                                    capture_output=True, text=True)
            written = {}
            for name in ("sources.list", "sources.list.d/debian.sources"):
                path = os.path.join(out, name)
                if os.path.exists(path):
                    with open(path, encoding="utf-8") as f:
                        written[name] = f.read()
            return result, written

    def test_deb822_entries_become_deb_src_for_the_release_suite_only(self):
        result, written = self.run_script({"sources.list.d/mirror.sources": """\
Types: deb
# a comment inside the stanza
URIs: http://mirror.example.org/archive
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/archive.gpg

Types: deb
URIs: http://security.example.org/archive-security
Suites: bookworm-security
Components: main

Types: deb deb-src
URIs: http://second.example.org/archive
Suites: bookworm
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 bW9jaw==
 -----END PGP PUBLIC KEY BLOCK-----

Enabled: no
Types: deb
URIs: http://disabled.example.org/archive
Suites: bookworm
Components: main

Types: deb
URIs: http://vendor.example.org/apt
Suites: nodistro vendor-bookworm
Components: main

Types: deb-src
URIs: http://only-sources.example.org/archive
Suites: bookworm
Components: main
"""})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.strip(), "2")
        self.assertEqual(written["sources.list"], "")
        self.assertEqual(written["sources.list.d/debian.sources"], """\
Types: deb-src
URIs: http://mirror.example.org/archive
Suites: bookworm
Components: main contrib
Signed-By: /usr/share/keyrings/archive.gpg

Types: deb-src
URIs: http://second.example.org/archive
Suites: bookworm
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 bW9jaw==
 -----END PGP PUBLIC KEY BLOCK-----
""")

    def test_one_line_deb_entries_keep_their_options(self):
        result, written = self.run_script({
            "sources.list": """\
# deb http://commented.example.org/archive bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/archive.gpg] http://mirror.example.org/archive bookworm main non-free
deb-src http://mirror.example.org/archive bookworm main
deb http://mirror.example.org/archive bookworm-updates main
deb http://second.example.org/archive bookworm main  # trailing comment
deb http://old.example.org/archive bullseye main
""",
            "sources.list.d/vendor.list": "deb https://vendor.example.org/apt stable main\n",
        })
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(written["sources.list"], """\
deb-src [arch=amd64 signed-by=/usr/share/keyrings/archive.gpg] http://mirror.example.org/archive bookworm main non-free
deb-src http://second.example.org/archive bookworm main
""")

    def test_no_debian_source_is_a_one_line_error(self):
        for files in ({},
                      {"sources.list": "deb http://old.example.org/archive bullseye main\n"},
                      {"sources.list.d/off.sources": "Types: deb\nURIs: http://a.example.org/x\nSuites: bookworm\n"
                                                     "Components: main\nEnabled: false\n"}):
            with self.subTest(files=list(files)):
                result, written = self.run_script(files)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.strip().splitlines()), 1)
                self.assertIn("no Debian source", result.stderr)
                self.assertEqual(written, {})


if __name__ == "__main__":
    unittest.main()
