// The frame of every browser test program: the chosen browser (or a skip
// when it is missing), one server over the page's folder, and a fresh page
// for each test. The folder is UMRECHNEN_WEB_ROOT, the build's static files.
import { after, afterEach, before } from 'node:test';

import { browserName, launch, skipUnlessInstalled } from './browser.mjs';
import { startServer } from './server.mjs';

export const BROWSER = browserName();
skipUnlessInstalled(BROWSER);

export const WEB_ROOT = process.env.UMRECHNEN_WEB_ROOT;
if (!WEB_ROOT) throw new Error('UMRECHNEN_WEB_ROOT names no folder of the page');

export const context = { browser: null, server: null };

before(async () => {
  context.server = await startServer(WEB_ROOT);
  context.browser = await launch(BROWSER);
});

// Each test's browser contexts go with it, so that a long run keeps no page
// of an earlier test busy beside the next one.
const opened = [];
afterEach(async () => {
  await Promise.all(opened.splice(0).map((incognito) => incognito.close().catch(() => {})));
});

after(async () => {
  await context.browser?.close();
  await context.server?.stop();
});

// A new page in a browser context of its own (no service worker, cache or
// storage from another test), at `url` when one is given. The context is
// closed after the test, unless `keep` asks to keep it for the tests after.
export async function freshPage(url = context.server.url(), { keep = false } = {}) {
  const incognito = await context.browser.createBrowserContext();
  if (!keep) opened.push(incognito);
  const page = await incognito.newPage();
  // Every wait of a test is for an effect that comes within a second or two.
  page.setDefaultTimeout(10000);
  // Every error the page's scripts raise, for the test to check at its end.
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error));
  if (url) {
    await page.goto(url);
  }
  return page;
}
