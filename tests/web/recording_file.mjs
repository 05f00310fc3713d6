// A session recording split into its parts, to hold two recordings side by side: the
// text header (up to and with its "crc" line), then each record as it lies in the file
// (a type byte, a 32-bit little-endian length, that many bytes and a CRC-32). The
// records' own checks are the game's to make; this only finds where each one ends.

export function splitRecording(bytes) {
  const text = Buffer.from(bytes).toString('latin1');
  const crcLine = text.indexOf('\ncrc ');
  const headerEnd = crcLine < 0 ? -1 : text.indexOf('\n', crcLine + 1);
  if (!text.startsWith('GAFFER SESSION RECORDING 1\n') || headerEnd < 0) {
    throw new Error(`not a session recording: ${JSON.stringify(text.slice(0, 40))}`);
  }
  const header = text.slice(0, headerEnd + 1);
  const records = [];
  for (let at = headerEnd + 1; at < bytes.length;) {
    if (at + 5 > bytes.length) throw new Error(`a record cut short at byte ${at}`);
    const length = Buffer.from(bytes.subarray(at + 1, at + 5)).readUInt32LE(0);
    const end = at + 5 + length + 4;
    if (end > bytes.length) throw new Error(`a record cut short at byte ${at}`);
    records.push({ type: String.fromCharCode(bytes[at]), bytes: Buffer.from(bytes.subarray(at, end)) });
    at = end;
  }
  return { header, records };
}
