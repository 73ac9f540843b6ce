// What the tests know of the page: its controls are the elements whose ids
// are the controls' object names, the document says when the program is
// ready, and input reaches it only through the browser's own keyboard,
// mouse and clipboard.
import { CONTROLS } from './table.mjs';

export const id = (key) => CONTROLS[key].name;
export const selector = (key) => `#${CONTROLS[key].name}`;

// The program has started: its controls are bound and take input.
export async function waitReady(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
}

export async function open(page, url) {
  await page.goto(url);
  await waitReady(page);
}

// A field's text, the base field's text included.
export const text = (page, key) => page.$eval(selector(key), (element) =>
  ('value' in element && element.tagName !== 'BUTTON') ? element.value : element.textContent);

export const shown = (page, key) => page.$eval(selector(key), (element) =>
  element.checkVisibility ? element.checkVisibility({ visibilityProperty: true })
    : getComputedStyle(element).visibility !== 'hidden' && element.offsetParent !== null);

export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

// Waits until the field shows `expected`; the error names what it showed.
export async function waitText(page, key, expected) {
  try {
    await page.waitForFunction((name, wanted) => {
      const element = document.getElementById(name);
      return (element.tagName === 'INPUT' ? element.value : element.textContent) === wanted;
    }, { timeout: 5000 }, id(key), expected);
  } catch {
    throw new Error(`${key} shows ${JSON.stringify(await text(page, key))}, not ${JSON.stringify(expected)}`);
  }
}

export async function click(page, key) {
  await page.click(selector(key));
}

export async function chord(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
}

// Puts `clipboardText` on the browser's own clipboard by a real copy from a
// scratch page of the same browser, then pastes it with Ctrl+V into the
// control that holds the focus on `page`. Both browsers keep a clipboard of
// their own when headless, so this is the paste a person makes.
export async function paste(page, clipboardText) {
  const scratch = await page.browser().newPage();
  await scratch.setContent('<textarea id="source"></textarea>');
  await scratch.$eval('#source', (area, value) => { area.value = value; }, clipboardText);
  await scratch.focus('#source');
  await chord(scratch, 'Control', 'a');
  await chord(scratch, 'Control', 'c');
  await scratch.close();
  await page.bringToFront();
  await chord(page, 'Control', 'v');
}
