// Saves a PNG of the page as a browser shows it, the form and the control
// above it with a margin round them:
//   node screenshot-web.mjs BROWSER SITE_FOLDER OUT.png [SCALE]
// SCALE is the device pixel ratio (2 for a 2x shot); the browser draws the
// form's CSS pixels that many device pixels wide.
import { launch, skipUnlessInstalled } from '../../tests/web/lib/browser.mjs';
import { waitFor, waitReady } from '../../tests/web/lib/page.mjs';
import { startServer } from '../../tests/web/lib/server.mjs';

const [name, site, out, scale = '1'] = process.argv.slice(2);
skipUnlessInstalled(name);
const server = await startServer(site);
const browser = await launch(name, { width: 400, height: 240, deviceScaleFactor: Number(scale) });
try {
  const page = await browser.newPage();
  await page.goto(server.url());
  await waitReady(page);
  // As at the start: the decimal field focused, its text selected.
  await waitFor(page, () => document.activeElement?.id === 'Edit1');
  const margin = 12;
  const clip = await page.evaluate((gap) => {
    const boxes = [...document.body.children].filter((element) => element.checkVisibility())
      .map((element) => element.getBoundingClientRect());
    const left = Math.max(0, Math.min(...boxes.map((box) => box.left)) - gap);
    const top = Math.max(0, Math.min(...boxes.map((box) => box.top)) - gap);
    return { x: left, y: top, width: Math.max(...boxes.map((box) => box.right)) + gap - left,
      height: Math.max(...boxes.map((box) => box.bottom)) + gap - top };
  }, margin);
  await page.screenshot({ path: out, clip });
} finally {
  await browser.close();
  await server.stop();
}
