# Shared by the benchmarks: the median and range of a list of numbers, and the frames
# a recording holds. Source it.

# median_range N...: "MEDIAN (MIN-MAX)" of the numbers, as they are written.
median_range() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%s (%s-%s)", m, v[1], v[NR]
  }'
}

# median N...: the median alone.
median() { median_range "$@" | cut -d' ' -f1; }

# recorded_frames FILE: the last frame of a recording, from its end mark (the file's last
# record: "E", a 32-bit length, the frame as LEB128, ..., a CRC-32).
recorded_frames() {
  python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
at = len(data)
while True:
    at = data.rindex(b'E', 0, at)
    if at + 9 <= len(data) and at + 5 + struct.unpack_from('<I', data, at + 1)[0] + 4 == len(data):
        break
value, shift, i = 0, 0, at + 5
while True:
    b = data[i]; value |= (b & 0x7F) << shift; shift += 7; i += 1
    if not b & 0x80:
        break
print(value)
PY
}
