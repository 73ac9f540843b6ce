// Reads the tests' shared tables in tests/support: tab-separated UTF-8, "#"
// starts a comment line, the first other line names the columns.
import fs from 'node:fs';
import path from 'node:path';

export const SUPPORT_DIR = process.env.UMRECHNEN_SUPPORT_DIR ??
  path.join(path.dirname(new URL(import.meta.url).pathname), '..', '..', 'support');

export function readTable(file) {
  const lines = fs.readFileSync(path.join(SUPPORT_DIR, file), 'utf8')
    .split('\n')
    .filter((line) => line.trim() !== '' && !line.startsWith('#'));
  const [header, ...rows] = lines.map((line) => line.split('\t'));
  return rows.map((cells) => Object.fromEntries(header.map((column, i) => [column, cells[i] ?? ''])));
}

// The window's controls by the tests' own key (decimal, baseN, base, ...).
export const CONTROLS = Object.fromEntries(readTable('controls.tsv').map((row) => [row.key, row]));
