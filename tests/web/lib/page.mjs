// What the tests know of the page: its controls are the elements whose ids
// are the controls' object names (the base field's is its edit area), the
// form appears once the program is ready, and input reaches it only through
// the browser's own keyboard, mouse and clipboard.
import { CONTROLS } from './table.mjs';

export const id = (key) => CONTROLS[key].name;
export const selector = (key) => `#${CONTROLS[key].name}`;

// Waits until `predicate` (a function of the page, given `args`, or an
// expression) is true in the page, asking it again and again from here, and
// returns its value. puppeteer's own waitForFunction polls with a function
// it makes in the page, which a page whose policy forbids eval refuses in
// Firefox ESR 140; asking from here needs nothing of the page's policy.
export async function waitFor(page, predicate, { timeout = 10000 } = {}, ...args) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await page.evaluate(predicate, ...args);
    if (value) return value;
    if (Date.now() > deadline) {
      throw new Error(`waited ${timeout} ms in vain for ${String(predicate).slice(0, 200)}`);
    }
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 10)));
  }
}

// Runs `action` on `page`, which may end with the page's window closed
// under it: then the browser may answer the input call with an error (Firefox
// ESR 140 does) and the page's close is what counts.
export async function mayClose(page, action) {
  const closed = new Promise((resolve) => page.once('close', resolve));
  try {
    return await action();
  } catch (error) {
    const timeout = new Promise((resolve) => setTimeout(resolve, 5000, 'open'));
    if (page.isClosed() || await Promise.race([closed, timeout]) !== 'open') return undefined;
    throw error;
  }
}

// The program has started: the form is there, which it is only once its
// controls are bound and take input.
export async function waitReady(page) {
  await page.waitForSelector(`#${CONTROLS.form.name}`);
}

export async function open(page, url) {
  await page.goto(url);
  await waitReady(page);
}

// What a control shows, read in the page: a field's text (the edit area's,
// for the base field), or a label's or the button's caption.
function readText(name) {
  const element = document.getElementById(name);
  const input = element.tagName === 'INPUT' ? element : element.querySelector('input');
  return input ? input.value : element.textContent.trim();
}

export const text = (page, key) => page.evaluate(readText, id(key));

export const shown = (page, key) => page.$eval(selector(key), (element) =>
  element.checkVisibility({ visibilityProperty: true }));

export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

export async function waitText(page, key, expected) {
  try {
    await waitFor(page, `(${readText})(${JSON.stringify(id(key))}) === ${JSON.stringify(expected)}`,
      { timeout: 5000 });
  } catch {
    throw new Error(`${key} shows ${JSON.stringify(await text(page, key))}, not ${JSON.stringify(expected)}`);
  }
}

// The middle of the part of the control that a click reaches: along its
// middle line, the stretch where the page hit-tests the control itself, so
// that the base field's buttons over its right end are left out.
export async function middle(page, key) {
  return page.evaluate((name) => {
    const element = document.getElementById(name);
    const box = element.getBoundingClientRect();
    const y = box.top + box.height / 2;
    let right = box.right - 1;
    while (right > box.left && !element.contains(document.elementFromPoint(right, y))) right -= 1;
    return { x: (box.left + right) / 2, y };
  }, id(key));
}

export async function click(page, key) {
  const { x, y } = await middle(page, key);
  await page.mouse.click(x, y);
}

// The top left corner of the form's client area, where the controls' places
// are counted from, in the page's CSS pixels.
export async function formOrigin(page) {
  return page.$eval(`#${CONTROLS.form.name}`, (form) => {
    const box = form.getBoundingClientRect();
    return { x: box.left + form.clientLeft, y: box.top + form.clientTop };
  });
}

// The middle of the base field's up or down button: the pair stands at the
// field's right edge, the up button over the down one.
export async function spinButtonPoint(page, direction) {
  const origin = await formOrigin(page);
  const [left, top, width, height] = ['left', 'top', 'width', 'height'].map((c) => Number(CONTROLS.base[c]));
  return {
    x: origin.x + left + width - 5,
    y: origin.y + top + (direction === 'up' ? height / 4 : (3 * height) / 4),
  };
}

export async function chord(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
}

// Puts `clipboardText` on the browser's own clipboard by a real copy from a
// scratch page of the same browser. Both browsers keep a clipboard of their
// own when headless, so a paste from it is the paste a person makes.
export async function copyToClipboard(page, clipboardText) {
  const scratch = await page.browser().newPage();
  await scratch.setContent('<textarea id="source"></textarea>');
  await scratch.$eval('#source', (area, value) => { area.value = value; }, clipboardText);
  await scratch.focus('#source');
  await chord(scratch, 'Control', 'a');
  await chord(scratch, 'Control', 'c');
  await scratch.close();
  await page.bringToFront();
}

// Copies `clipboardText`, then pastes it with Ctrl+V into the control that
// holds the focus on `page`.
export async function paste(page, clipboardText) {
  await copyToClipboard(page, clipboardText);
  await chord(page, 'Control', 'v');
}
