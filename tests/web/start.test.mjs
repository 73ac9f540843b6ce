// The form as the page first shows it, read from the page and from the
// browser's accessibility tree.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { focused, formOrigin, open, selector, shown, text } from './lib/page.mjs';
import { accessibleField, accessibleTree } from './lib/accessibility.mjs';
import { BROWSER, context, freshPage } from './lib/suite.mjs';
import { CONTROLS } from './lib/table.mjs';

test('the page starts with the form\'s caption, German texts and start values', async () => {
  const page = await freshPage(null);
  await open(page, context.server.url());
  assert.equal(await page.title(), CONTROLS.form.text);
  assert.equal(await page.$eval('html', (html) => html.lang), 'de');
  for (const key of ['decimal', 'baseN', 'base', 'close', 'decimalCaption', 'baseNCaption',
    'baseCaption', 'hint', 'dollar']) {
    assert.equal((await text(page, key)).trim(), CONTROLS[key].text, key);
    assert.ok(await shown(page, key), `${key} is shown`);
  }
  assert.deepEqual(page.errors, []);
});

test('the decimal field has the focus with its whole text selected at the start', async () => {
  const page = await freshPage(null);
  await open(page, context.server.url());
  assert.equal(await focused(page), CONTROLS.decimal.name);
  const selection = await page.$eval(selector('decimal'),
    (field) => [field.selectionStart, field.selectionEnd]);
  assert.deepEqual(selection, [0, CONTROLS.decimal.text.length]);
});

test('the controls stand at the form\'s places in CSS pixels', async () => {
  const page = await freshPage(null);
  await open(page, context.server.url());
  const { x, y } = await formOrigin(page);
  for (const key of ['decimal', 'baseN', 'base', 'close']) {
    const row = CONTROLS[key];
    const box = await page.$eval(selector(key), (element) => {
      const { left, top, width, height } = element.getBoundingClientRect();
      return { left, top, width, height };
    });
    assert.deepEqual(
      [box.left - x, box.top - y, box.width, box.height].map(Math.round),
      [row.left, row.top, row.width, row.height].map(Number), key);
  }
});

test('the accessibility tree names each field by its label and reads the hint once', async () => {
  const page = await freshPage(null);
  await open(page, context.server.url());
  for (const [key, role] of [['decimal', 'textbox'], ['baseN', 'textbox'], ['base', 'spinbutton'],
    ['close', 'button']]) {
    const name = key === 'close' ? CONTROLS.close.text : CONTROLS[{ decimal: 'decimalCaption',
      baseN: 'baseNCaption', base: 'baseCaption' }[key]].text;
    assert.equal(await accessibleField(page, name, role), CONTROLS[key].name, `${key}: ${role} "${name}"`);
  }
  const tree = await accessibleTree(page, { interestingOnly: false });
  if (tree) { // only Chromium hands the tree out; see lib/accessibility.mjs
    const spin = tree.find((node) => node.role === 'spinbutton');
    assert.deepEqual([spin.name, spin.value, spin.valuemin, spin.valuemax],
      [CONTROLS.baseCaption.text, 16, 2, 16]);
    // The "$" before the base-N field is that field's description.
    const baseN = tree.find((node) => node.role === 'textbox' && node.name === CONTROLS.baseNCaption.text);
    assert.equal(baseN.description, CONTROLS.dollar.text);
    const hint = CONTROLS.hint.text;
    const mentions = tree.filter((node) => node.name === hint || node.description === hint);
    assert.equal(mentions.length, 1, `the hint is read once: ${JSON.stringify(mentions)}`);
  } else {
    assert.equal(BROWSER, 'firefox');
  }
});
