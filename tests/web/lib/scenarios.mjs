// Reads tests/support/scenarios.tsv by the rules its top comment gives:
// each row's steps as [word, ...arguments], the joined words (type-into,
// paste, paste-into) taken apart, and the check columns as expect steps at
// the end. tests/support/check_tables.py refuses a row that breaks the
// rules, so this reader does not check them again.
import { readTable } from './table.mjs';

const CHECK_COLUMNS = ['decimal', 'baseN', 'base', 'caption', 'dollar', 'focus', 'selected'];
const ESCAPES = { n: '\n', r: '\r', t: '\t', '"': '"', '\\': '\\' };

// A quoted argument, told apart from a bare word.
export class Text {
  constructor(value) { this.value = value; }
}

const unescape = (piece) => piece.replace(/\\(u\{([0-9A-Fa-f]+)\}|.)/gu, (_, escape, code) =>
  (code ? String.fromCodePoint(parseInt(code, 16)) : ESCAPES[escape]));

// The cell's steps, each an array of arguments: Text or a bare word.
export function tokenize(cell) {
  const token = /\s*(?:(;)|"((?:[^"\\]|\\.)*)"(?:\*(\d+))?|([^\s;"]+))/uy;
  const steps = [];
  let argumentsOfStep = [];
  let joining = false;
  const end = cell.trimEnd().length;
  token.lastIndex = 0;
  while (token.lastIndex < end) {
    const match = token.exec(cell);
    if (!match) throw new Error(`cannot read ${cell.slice(token.lastIndex)}`);
    const [, separator, quoted, repeat, word] = match;
    if (separator) {
      steps.push(argumentsOfStep);
      argumentsOfStep = [];
      joining = false;
    } else if (word !== undefined) {
      argumentsOfStep.push(word);
      joining = false;
    } else {
      const piece = unescape(quoted).repeat(Number(repeat ?? 1));
      if (joining) argumentsOfStep[argumentsOfStep.length - 1].value += piece;
      else argumentsOfStep.push(new Text(piece));
      joining = true;
    }
  }
  if (argumentsOfStep.length || steps.length) steps.push(argumentsOfStep);
  return steps;
}

function expand([word, ...args]) {
  switch (word) {
    case 'type-into':
      return [['click', args[0]], ['select-all'], ['type', args[1]]];
    case 'paste':
      return [['clipboard', args[0]], ['key', 'Ctrl+V']];
    case 'paste-into':
      return [['click', args[0]], ['select-all'], ['clipboard', args[1]], ['key', 'Ctrl+V']];
    default:
      return [[word, ...args]];
  }
}

export function readScenarios() {
  return readTable('scenarios.tsv').map((row) => {
    const steps = tokenize(row.steps).filter((step) => step.length).flatMap(expand);
    for (const column of CHECK_COLUMNS) {
      if (row[column]) steps.push(['expect', column, ...tokenize(row[column])[0]]);
    }
    return { name: row.name, webReason: row.web, steps };
  });
}
