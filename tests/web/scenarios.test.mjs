// The browser's driver of the window's cases (tests/support/scenarios.tsv):
// every row on a freshly started page, played with the browser's own
// keyboard, mouse and clipboard, its checks read from the page. A row whose
// web column gives a reason is reported skipped with it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { chord, click, copyToClipboard, id, mayClose, open, spinButtonPoint, text, waitFor, waitText } from './lib/page.mjs';
import { Text, readScenarios } from './lib/scenarios.mjs';
import { context, freshPage } from './lib/suite.mjs';
import { CONTROLS } from './lib/table.mjs';

// The table's keys as puppeteer names them, with their modifier.
const KEYS = {
  Tab: ['Tab'], 'Shift+Tab': ['Tab', 'Shift'], Backspace: ['Backspace'], Delete: ['Delete'],
  Home: ['Home'], End: ['End'], Left: ['ArrowLeft'], Right: ['ArrowRight'], Up: ['ArrowUp'],
  Down: ['ArrowDown'], Enter: ['Enter'], Space: [' '], 'Ctrl+A': ['a', 'Control'],
  'Ctrl+V': ['v', 'Control'], 'Ctrl+X': ['x', 'Control'], 'Ctrl+Z': ['z', 'Control'],
  'Shift+Insert': ['Insert', 'Shift'],
};

// A held spin button steps 400 ms after the press, then every 100 ms; a
// timer may come 2 ms early by the clocks' rounding, and, on a loaded
// machine, up to 400 ms late. "idle" waits for the third repeat.
const FIRST_REPEAT_MS = 400;
const REPEAT_MS = 100;
const EARLY_MS = 2;
const HELD_LATE_MS = 400;
const IDLE_MS = FIRST_REPEAT_MS + 2 * REPEAT_MS;
const mostRepeatSteps = (held) =>
  (held < FIRST_REPEAT_MS ? 0 : 1 + Math.floor((held - FIRST_REPEAT_MS) / REPEAT_MS));
const leastRepeatSteps = (held) => mostRepeatSteps(held - HELD_LATE_MS);

// The last press of a spin button, timed on this side around the input
// calls: when it was sent and when it had arrived, on which button, the base
// then, and the steps that held-steps counted.
let pressed = null;

const value = (argument) => (argument instanceof Text ? argument.value : argument);

// Counts each field's text changes from now on: every new text it comes to
// hold, whether the user's edit or the program's write brought it.
function watchChanges(names) {
  const counts = Object.fromEntries(names.map((name) => [name, 0]));
  const last = Object.fromEntries(names.map((name) => [name, document.getElementById(name).value]));
  const note = (element) => {
    const name = names.find((candidate) => candidate === element.id);
    if (name && element.value !== last[name]) {
      last[name] = element.value;
      counts[name] += 1;
    }
  };
  const property = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
  Object.defineProperty(HTMLInputElement.prototype, 'value', {
    ...property,
    set(text) {
      property.set.call(this, text);
      note(this);
    },
  });
  document.addEventListener('input', (event) => note(event.target), true);
  window.textChanges = counts;
}

// Each check as a condition on the page, with what the page shows instead.
function checkState(check, names) {
  const element = (key) => document.getElementById(names[key]);
  const fieldOf = (key) => {
    const outer = element(key);
    return outer.tagName === 'INPUT' ? outer : outer.querySelector('input');
  };
  const focusedKey = () => Object.keys(names)
    .find((key) => key !== 'form' && element(key)?.contains(document.activeElement));
  switch (check) {
    case 'decimal': case 'baseN': case 'base':
      return fieldOf(check).value;
    case 'caption':
      return element('baseNCaption').textContent;
    case 'dollar':
      return element('dollar').checkVisibility({ visibilityProperty: true }) ? 'shown' : 'hidden';
    case 'focus':
      return focusedKey() ?? document.activeElement?.tagName;
    case 'selected': {
      const focused = document.activeElement;
      if (focused.selectionStart === focused.selectionEnd) return 'none';
      return focused.value !== '' && focused.selectionStart === 0 &&
        focused.selectionEnd === focused.value.length ? 'all' : 'part';
    }
    case 'changes':
      return ['decimal', 'baseN', 'base'].map((key) => window.textChanges[names[key]]).join(' ');
    default:
      throw new Error(`no check ${check}`);
  }
}

const NAMES = Object.fromEntries(Object.entries(CONTROLS).map(([key, row]) => [key, row.name]));

async function expectState(page, check, args) {
  if (check === 'start-texts') {
    assert.equal(await page.title(), CONTROLS.form.text);
    for (const [key, row] of Object.entries(CONTROLS)) {
      if (key !== 'form') await waitText(page, key, row.text);
    }
    return;
  }
  if (check === 'ended') {
    if (page.isClosed()) return;
    // Where the browser does not let the page close its window: the form
    // goes and a German line says that the program has ended.
    await waitFor(page, (form) => !document.getElementById(form)?.checkVisibility(), {}, NAMES.form);
    assert.match(await page.evaluate(() => document.body.innerText), /beendet/);
    return;
  }
  if (check === 'held-steps') {
    const before = performance.now();
    pressed.held = await baseSteps(page);
    const least = leastRepeatSteps(before - pressed.arrived);
    const most = mostRepeatSteps(performance.now() - pressed.sent + EARLY_MS);
    assert.ok(least <= pressed.held && pressed.held <= most,
      `${pressed.held} steps held, where ${least} to ${most} were due`);
    return;
  }
  if (check === 'release-step') {
    // The repeat ran on between the last count and the release, so the
    // release's step may follow more than one.
    const most = mostRepeatSteps(performance.now() - pressed.sent + EARLY_MS) + 1;
    const sign = pressed.direction === 'up' ? 1 : -1;
    await waitFor(page, (field, base, way, held) =>
      way * (Number(document.getElementById(field).value) - base) > held,
    {}, id('base'), pressed.base, sign, pressed.held);
    const steps = await baseSteps(page);
    assert.ok(steps >= pressed.held + 1 && steps <= most, `${steps} steps after the release, ${pressed.held} held`);
    return;
  }
  const wanted = check === 'changes' ? args.join(' ') : value(args[0]);
  try {
    await waitFor(page, 
      `(${checkState})(${JSON.stringify(check)}, ${JSON.stringify(NAMES)}) === ${JSON.stringify(wanted)}`,
      { timeout: 5000 });
  } catch {
    const shown = await page.evaluate(`(${checkState})(${JSON.stringify(check)}, ${JSON.stringify(NAMES)})`);
    assert.fail(`${check}: the page shows ${JSON.stringify(shown).slice(0, 200)}, ` +
      `not ${JSON.stringify(wanted).slice(0, 200)}`);
  }
}

// The steps of the base since the last press, in the pressed button's way.
async function baseSteps(page) {
  const moved = Number(await text(page, 'base')) - pressed.base;
  return pressed.direction === 'up' ? moved : -moved;
}

async function play(page, [word, ...args]) {
  switch (word) {
    case 'click':
      return click(page, args[0]);
    case 'type':
      return page.keyboard.type(value(args[0]));
    case 'key':
      for (const key of args) {
        const [name, modifier] = KEYS[key];
        if (modifier) await chord(page, modifier, name);
        else await page.keyboard.press(name);
      }
      return undefined;
    case 'select-all':
      return chord(page, 'Control', 'a');
    case 'clipboard':
      return copyToClipboard(page, value(args[0]));
    case 'spin': case 'double-click': {
      const { x, y } = await spinButtonPoint(page, args[0]);
      return page.mouse.click(x, y, { count: word === 'spin' ? 1 : 2 });
    }
    case 'press': {
      const { x, y } = await spinButtonPoint(page, args[0]);
      await page.mouse.move(x, y);
      const base = Number(await text(page, 'base'));
      const sent = performance.now();
      await page.mouse.down();
      pressed = { sent, arrived: performance.now(), direction: args[0], base, held: 0 };
      return undefined;
    }
    case 'hold': {
      const until = pressed.arrived + Number(args[0]);
      return new Promise((resolve) => setTimeout(resolve, Math.max(0, until - performance.now())));
    }
    case 'move-to': {
      const target = args[0];
      const point = target === 'up' || target === 'down' ? await spinButtonPoint(page, target)
        : await page.$eval(`#${id(target)}`, (element) => {
          const box = element.getBoundingClientRect();
          return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
        });
      return page.mouse.move(point.x, point.y);
    }
    case 'release':
      return page.mouse.up();
    case 'idle': {
      // Measured on the page's clock, so that the wait is the page's time.
      const start = await page.evaluate(() => performance.now());
      return waitFor(page, (since, span) => performance.now() - since >= span, {}, start, IDLE_MS);
    }
    case 'watch':
      return page.evaluate(watchChanges, [NAMES.decimal, NAMES.baseN, NAMES.base]);
    case 'expect':
      return expectState(page, args[0], args.slice(1));
    default:
      throw new Error(`the browser driver has no step ${word}`);
  }
}

// UMRECHNEN_GROUP=K/N plays every N-th row from the K-th (1-based), so that
// N programs share the table and run side by side; unset, all rows.
const [group, groups] = (/^\d+\/\d+$/.test(process.env.UMRECHNEN_GROUP ?? '')
  ? process.env.UMRECHNEN_GROUP : '1/1').split('/').map(Number);
const rows = readScenarios().filter((_, index) => index % groups === group - 1);
// A group without rows would pass having played nothing.
assert.ok(rows.length > 0, `group ${group} of ${groups} holds no row of the scenario table`);

// One page for all rows, each row a new start of the program in it: a new
// navigation loads the page afresh, a few times faster than a new browser
// context for every row. A row that ended the program by closing the page
// leaves the next one a new page.
let shared = null;
async function startedPage() {
  if (!shared || shared.isClosed()) shared = await freshPage(null, { keep: true });
  await shared.mouse.reset(); // no button left held by a row that failed
  shared.errors.length = 0;
  await open(shared, context.server.url());
  return shared;
}

for (const scenario of rows) {
  test(scenario.name, { skip: scenario.webReason || false }, async () => {
    const page = await startedPage();
    for (const step of scenario.steps) {
      // Any action may end the program.
      await (step[0] === 'expect' ? play(page, step) : mayClose(page, () => play(page, step)));
    }
    if (!page.isClosed()) assert.deepEqual(page.errors, []);
  });
}
