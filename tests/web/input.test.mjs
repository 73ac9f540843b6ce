// Input that only a browser brings: keys typed while the module still
// loads, and the base field's beep through Web Audio. (Pastes of any length,
// lines and script are rows of tests/support/scenarios.tsv.)
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { chord, click, focused, id, open, text, waitFor, waitReady, waitText } from './lib/page.mjs';
import { context, freshPage } from './lib/suite.mjs';
import { CONTROLS } from './lib/table.mjs';

test('keys typed while the module loads are neither lost nor half converted', async () => {
  const held = context.server.hold('.wasm');
  const page = await freshPage(null);
  const loading = page.goto(context.server.url());
  await held.asked;
  // The form shows ready or not at all: what a person sees at this moment
  // either takes input or is not there.
  const { seen, usable } = await page.evaluate((name) => {
    const field = document.getElementById(name);
    const visible = Boolean(field?.checkVisibility());
    return { seen: visible, usable: visible && !field.disabled && !field.readOnly && !field.closest('[inert]') };
  }, id('decimal'));
  assert.equal(seen, usable, 'the decimal field shows before it takes input');
  if (usable) {
    await click(page, 'decimal');
    await chord(page, 'Control', 'a');
  }
  await page.keyboard.type('255');
  held.release();
  await loading;
  await waitReady(page);
  if (usable) {
    await waitText(page, 'decimal', '255');
    await waitText(page, 'baseN', 'FF');
  } else {
    assert.equal(await text(page, 'decimal'), CONTROLS.decimal.text);
    assert.equal(await text(page, 'baseN'), CONTROLS.baseN.text);
  }
});

// Counts what the page asks of Web Audio, from before its first script.
async function countSound(page) {
  await page.evaluateOnNewDocument(() => {
    const counts = { contexts: 0, tones: 0 };
    window.soundCounts = counts;
    for (const name of ['AudioContext', 'webkitAudioContext']) {
      const Original = window[name];
      if (!Original) continue;
      window[name] = class extends Original {
        constructor(...args) { super(...args); counts.contexts += 1; }
      };
    }
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...args) {
      counts.tones += 1;
      return start.apply(this, args);
    };
  });
}
const soundCounts = (page) => page.evaluate(() => ({ ...window.soundCounts }));

test('the base field refuses a letter with one beep, and no sound comes before a gesture', async () => {
  const page = await freshPage(null);
  await countSound(page);
  await open(page, context.server.url());
  assert.deepEqual(await soundCounts(page), { contexts: 0, tones: 0 });
  await click(page, 'base');
  await page.keyboard.press('End');
  await page.keyboard.type('g');
  await waitFor(page, () => window.soundCounts.tones === 1);
  assert.equal(await text(page, 'base'), CONTROLS.base.text);
  await page.keyboard.type('x');
  await waitFor(page, () => window.soundCounts.tones === 2);
  // A digit is taken without a sound.
  await page.keyboard.press('Backspace');
  await page.keyboard.type('2');
  await waitText(page, 'base', '12');
  await waitText(page, 'baseNCaption', 'Basis 12');
  assert.equal((await soundCounts(page)).tones, 2);
  assert.equal(await focused(page), CONTROLS.base.name);
});
