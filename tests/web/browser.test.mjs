// What only a browser has: the closing rule, the offline start from the
// service worker, the picture-in-picture control, and the page's promise to
// load nothing from another origin.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { chord, click, mayClose, open, shown, text, waitFor, waitReady, waitText } from './lib/page.mjs';
import { startServer } from './lib/server.mjs';
import { BROWSER, WEB_ROOT, context, freshPage } from './lib/suite.mjs';
import { CONTROLS } from './lib/table.mjs';

const FORM = `#${CONTROLS.form.name}`;

// The text a person sees on the page, without the form's.
const visibleText = (page) => page.evaluate(() => document.body.innerText);

test('Schließen closes a window that the page opened', async () => {
  const opener = await freshPage(null);
  await opener.goto(context.server.url('missing-launcher'));
  await opener.evaluate((url) => {
    document.body.innerHTML = '<button id="launch">Umrechnen</button>';
    document.getElementById('launch').onclick = () => window.open(url, '_blank', 'popup');
  }, context.server.url());
  const popup = new Promise((resolve) => opener.once('popup', resolve));
  await opener.click('#launch');
  const page = await popup;
  await waitReady(page);
  const closed = new Promise((resolve) => page.once('close', resolve));
  await mayClose(page, () => click(page, 'close'));
  await closed;
  assert.ok(page.isClosed());
});

test('where the window may not close, the form goes and a German line says the program ended', async () => {
  // A page with history before it is not the script's to close.
  const page = await freshPage(context.server.url('missing-first-page'));
  await open(page, context.server.url());
  assert.ok((await page.evaluate(() => history.length)) > 1);
  await click(page, 'close');
  await waitFor(page, (form) => {
    const element = document.querySelector(form);
    return !element || !element.checkVisibility();
  }, {}, FORM);
  assert.match(await visibleText(page), /beendet/);
  assert.ok(!page.isClosed());
  // A reload starts the program again.
  await page.reload();
  await waitReady(page);
  assert.ok(await shown(page, 'decimal'));
  assert.equal(await text(page, 'decimal'), CONTROLS.decimal.text);
  assert.doesNotMatch(await visibleText(page), /beendet/);
});

test('once loaded, the page starts and converts with the server gone', async () => {
  const server = await startServer(WEB_ROOT);
  const page = await freshPage(null);
  await open(page, server.url());
  await waitFor(page, () => navigator.serviceWorker?.controller?.state === 'activated');
  const cached = server.requests.length;
  await server.stop();
  if (BROWSER === 'chromium') await page.setOfflineMode(true);
  await page.reload();
  await waitReady(page);
  await click(page, 'decimal');
  await chord(page, 'Control', 'a');
  await page.keyboard.type('255');
  await waitText(page, 'baseN', 'FF');
  assert.equal(server.requests.length, cached, 'no request reached the stopped server');
});

// The page's controls that are not among the form's nine, as a handle on
// their list, and their labels.
const outsideForm = (page) => page.evaluateHandle((form) =>
  [...document.querySelectorAll('button, input, select, a[href], [role="button"]')]
    .filter((element) => !element.closest(form) && element.checkVisibility()), FORM);
const labels = (list) => list.evaluate((elements) =>
  elements.map((element) => element.textContent.trim() || element.getAttribute('aria-label')));

test('the picture-in-picture control is there exactly where the browser offers it', async () => {
  const page = await freshPage(null);
  await open(page, context.server.url());
  const offered = await page.evaluate(() => 'documentPictureInPicture' in window);
  const controls = await outsideForm(page);
  const outside = await labels(controls);
  assert.equal(outside.length, offered ? 1 : 0, JSON.stringify(outside));
  if (!offered) return;
  assert.match(outside[0], /\p{L}{3,}/u, 'the control is labelled');
  const before = await visibleText(page);
  await (await controls.evaluateHandle((elements) => elements[0])).click();
  await waitFor(page, (form) =>
    documentPictureInPicture.window?.document.querySelector(form)?.checkVisibility(), {}, FORM);
  const size = await page.evaluate(() =>
    [documentPictureInPicture.window.innerWidth, documentPictureInPicture.window.innerHeight]);
  assert.ok(size[0] >= Number(CONTROLS.decimal.left) + 2 * Number(CONTROLS.decimal.width), `${size}`);
  assert.notEqual(await visibleText(page), before, 'the page shows that the form is in its own window');
});

test('the page names only its own origin in its policy and asks nothing of another', async () => {
  const page = await freshPage(null);
  const urls = [];
  page.on('request', (request) => urls.push(request.url()));
  const response = await page.goto(context.server.url());
  await waitReady(page);
  const policy = response.headers()['content-security-policy'] ??
    await page.$eval('meta[http-equiv="Content-Security-Policy" i]', (meta) => meta.content);
  const directives = Object.fromEntries(policy.split(';').map((part) => part.trim().split(/\s+/))
    .filter(([name]) => name).map(([name, ...sources]) => [name, sources]));
  assert.ok(directives['default-src'], `a default-src: ${policy}`);
  const allowed = new Set(["'self'", "'none'", "'unsafe-inline'", "'wasm-unsafe-eval'", 'data:', 'blob:']);
  for (const [name, sources] of Object.entries(directives)) {
    if (!name.endsWith('-src')) continue;
    for (const source of sources) assert.ok(allowed.has(source), `${name} ${source}: ${policy}`);
  }
  // The browser holds the page to it: a fetch and an image from another
  // origin (another loopback address, where nothing listens) are refused.
  const violations = await page.evaluate(async () => {
    const seen = [];
    document.addEventListener('securitypolicyviolation', (event) => seen.push(event.effectiveDirective));
    await fetch('http://127.0.0.2:9/').catch(() => {});
    const image = new Image();
    const settled = new Promise((resolve) => { image.onerror = resolve; image.onload = resolve; });
    image.src = 'http://127.0.0.2:9/picture.png';
    await settled;
    await new Promise((resolve) => setTimeout(resolve, 0)); // violation events are queued as tasks
    return seen;
  });
  assert.ok(violations.includes('connect-src') || violations.includes('default-src'), JSON.stringify(violations));
  assert.ok(violations.includes('img-src') || violations.includes('default-src'), JSON.stringify(violations));
  const foreign = urls.filter((url) => !url.startsWith(context.server.origin) &&
    !/^(data|blob|about):/.test(url) && !url.startsWith('http://127.0.0.2:9/'));
  assert.deepEqual(foreign, []);
});
