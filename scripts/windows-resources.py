#!/usr/bin/env python3
"""Prints the version resource and the icon groups of a Windows module, one fact a line, for
scripts/windows.sh to compare with what they must be. Reads the resources with wrestool (icoutils)."""
import struct
import subprocess
import sys


def resource(module, *selector):
    return subprocess.run(["wrestool", "-x", "--raw", *selector, module],
                          check=True, capture_output=True).stdout


def names(module, type_id):
    listing = subprocess.run(["wrestool", "-l", f"--type={type_id}", module],
                             check=True, capture_output=True, text=True).stdout
    return [line.split("--name=")[1].split(" ")[0].strip("'") for line in listing.splitlines()]


def version_blocks(data, offset, end):
    """Yields (key, value bytes, children offset, block end) for each block in [offset, end)."""
    while offset < end:
        length, value_length, is_text = struct.unpack_from("<HHH", data, offset)
        if length == 0:
            break
        key_end = offset + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[offset + 6:key_end].decode("utf-16-le")
        value_start = (key_end + 2 + 3) & ~3
        value_size = value_length * 2 if is_text else value_length
        value = data[value_start:value_start + value_size]
        children = (value_start + value_size + 3) & ~3
        yield key, value, is_text, children, offset + length
        offset = (offset + length + 3) & ~3


def print_version(module):
    data = resource(module, "--type=16")
    for key, value, _, children, end in version_blocks(data, 0, len(data)):
        signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", value)
        assert signature == 0xFEEF04BD, "no fixed version info"
        print(f"FixedFileVersion {file_ms >> 16}.{file_ms & 0xffff}.{file_ls >> 16}.{file_ls & 0xffff}")
        print(f"FixedProductVersion {product_ms >> 16}.{product_ms & 0xffff}.{product_ls >> 16}.{product_ls & 0xffff}")
        for info, _, _, info_children, info_end in version_blocks(data, children, end):
            if info == "StringFileInfo":
                for table, _, _, strings, table_end in version_blocks(data, info_children, info_end):
                    print(f"StringTable {table}")
                    for name, text, _, _, _ in version_blocks(data, strings, table_end):
                        print(f"{name} {text.decode('utf-16-le').rstrip(chr(0))}")
            elif info == "VarFileInfo":
                for var, value, _, _, _ in version_blocks(data, info_children, info_end):
                    pairs = struct.iter_unpack("<HH", value)
                    print(var, " ".join(f"{lang:04X}/{cp}" for lang, cp in pairs))


def print_icon_groups(module):
    for name in names(module, 14):
        data = resource(module, "--type=14", f"--name={name}")
        _, kind, count = struct.unpack_from("<HHH", data)
        sizes = sorted((w or 256) for w, *_ in struct.iter_unpack("<BBBBHHIH", data[6:6 + 14 * count]))
        print(f"IconGroup {name} {' '.join(map(str, sizes))}")


if __name__ == "__main__":
    print_version(sys.argv[1])
    print_icon_groups(sys.argv[1])
