// The page's first paint of the form against a bare HTML page with the same
// nine controls and no program, in one browser, by turns in each round:
//   node first_paint.mjs BROWSER ROUNDS SITE_FOLDER BARE_FOLDER
// Each load is a browser context of its own (no cache from the load before),
// and the figure is the browser's own paint timing: first-contentful-paint
// from the start of the navigation. The program's page paints nothing before
// the program has built the form, so its first contentful paint is the
// form's. Prints one line a load: "program paint_ms=..." or
// "reference paint_ms=...", as bench/table.py reads them; exits 77 when the
// browser is not installed.
import { launch, skipUnlessInstalled } from '../../tests/web/lib/browser.mjs';
import { startServer } from '../../tests/web/lib/server.mjs';

const [name, rounds, site, bare] = process.argv.slice(2);
skipUnlessInstalled(name);
const servers = { program: await startServer(site), reference: await startServer(bare) };
const browser = await launch(name);

async function firstPaint(server) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(server.url());
  // Read from the page's timeline, where both browsers keep the entry,
  // asked again until it is there (puppeteer's waitForFunction over
  // WebDriver BiDi never saw it arrive on the still reference page).
  let milliseconds;
  for (let tries = 0; milliseconds === undefined; tries += 1) {
    if (tries === 300) throw new Error(`${server.origin}: no first contentful paint`);
    milliseconds = await page.evaluate(() =>
      performance.getEntriesByName('first-contentful-paint')[0]?.startTime ??
      new Promise((resolve) => setTimeout(resolve, 20)));
  }
  await context.close();
  return milliseconds;
}

// A first load of each warms the browser's own start-up, which neither page
// should be charged for.
await firstPaint(servers.program);
await firstPaint(servers.reference);
for (let round = 0; round < Number(rounds); round += 1) {
  // Which side goes first alternates, so that neither always follows the other.
  const order = round % 2 ? ['reference', 'program'] : ['program', 'reference'];
  for (const side of order) {
    console.log(`${side} paint_ms=${(await firstPaint(servers[side])).toFixed(2)}`);
  }
}
await browser.close();
await Promise.all(Object.values(servers).map((server) => server.stop()));
