"""Sets the creation and last-saved times in an installer's summary
information to SOURCE_DATE_EPOCH, in place: msi_summary_time.py MSI EPOCH

wixl writes the time it runs there, the one thing besides the package's codes
(which the build gives it) that makes two builds of one source differ. Each
time is a FILETIME (100 ns steps since 1601) in the summary's property set;
the stream keeps its size, so it is rewritten where it lies.
"""

import struct
import sys

import olefile

SUMMARY = "\x05SummaryInformation"
CREATED, LAST_SAVED = 12, 13
VT_FILETIME = 64
FILETIME_OF_UNIX_EPOCH = 116444736000000000


def main(path, epoch):
    filetime = FILETIME_OF_UNIX_EPOCH + int(epoch) * 10_000_000
    with olefile.OleFileIO(path, write_mode=True) as package:
        stream = bytearray(package.openstream(SUMMARY).read())
        # The property set: a 28-byte header, then the first section's
        # format id and offset; a section holds its size, its count of
        # properties and their (id, offset) pairs.
        (section,) = struct.unpack_from("<I", stream, 44)
        _, count = struct.unpack_from("<II", stream, section)
        changed = 0
        for index in range(count):
            pid, offset = struct.unpack_from("<II", stream, section + 8 + 8 * index)
            if pid in (CREATED, LAST_SAVED):
                value = section + offset
                (kind,) = struct.unpack_from("<I", stream, value)
                if kind != VT_FILETIME:
                    sys.exit(f"{path}: summary property {pid} is of type {kind}, not FILETIME")
                struct.pack_into("<Q", stream, value + 4, filetime)
                changed += 1
        if changed != 2:
            sys.exit(f"{path}: found {changed} of the summary's two times")
        package.write_stream(SUMMARY, bytes(stream))


if __name__ == "__main__":
    main(*sys.argv[1:])
