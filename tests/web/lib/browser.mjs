// Starts Debian's Chromium (over CDP) or Firefox ESR (over WebDriver BiDi)
// headless with a fresh profile, through puppeteer-core. The browser is
// chosen by UMRECHNEN_BROWSER; one that is not installed ends the test
// program with SKIP_CODE, which CTest reports as skipped.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';

export const SKIP_CODE = 77;

// Debian's browsers, or others named by UMRECHNEN_CHROMIUM and
// UMRECHNEN_FIREFOX.
export const BROWSERS = {
  chromium: process.env.UMRECHNEN_CHROMIUM ?? '/usr/bin/chromium',
  firefox: process.env.UMRECHNEN_FIREFOX ?? '/usr/bin/firefox-esr',
};

// puppeteer-core from the node_modules that npm ci made: the build tree's
// (UMRECHNEN_NODE_MODULES) or, run by hand, the one beside this folder.
const modules = process.env.UMRECHNEN_NODE_MODULES ??
  path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'node_modules');
const puppeteer = createRequire(path.join(modules, 'index.js'))('puppeteer-core');

export function browserName() {
  const name = process.env.UMRECHNEN_BROWSER ?? 'chromium';
  if (!(name in BROWSERS)) {
    throw new Error(`UMRECHNEN_BROWSER=${name}: not one of ${Object.keys(BROWSERS).join(', ')}`);
  }
  return name;
}

// Ends the program as skipped when the chosen browser is missing; called
// before any test is declared, so that a missing browser never passes.
export function skipUnlessInstalled(name = browserName()) {
  if (!fs.existsSync(BROWSERS[name])) {
    console.log(`SKIP: ${BROWSERS[name]} is not installed`);
    process.exit(SKIP_CODE);
  }
}

// The machine has no network: every connection of the browser's own
// (updates, sync, safe browsing, telemetry) would only be refused.
const CHROMIUM_ARGS = [
  '--disable-background-networking',
  '--disable-component-update',
  '--no-first-run',
  '--disable-sync',
  '--disable-gpu',
  // Web Audio may start without a click only where a test grants it;
  // everywhere else the browser's own autoplay rule holds.
  '--autoplay-policy=user-gesture-required',
];

const FIREFOX_PREFS = {
  'app.update.enabled': false,
  'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'browser.shell.checkDefaultBrowser': false,
  // Service workers are on by default; said here because the offline test
  // stands on them.
  'dom.serviceWorkers.enabled': true,
  // As in Chromium: sound only after the page has had a user gesture.
  'media.autoplay.default': 1,
  'media.autoplay.blocking_policy': 2,
};

export async function launch(name = browserName(), { width = 480, height = 320, deviceScaleFactor = 1 } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `umrechnen-${name}-`));
  const defaultViewport = { width, height, deviceScaleFactor };
  const options = name === 'chromium'
    ? {
      browser: 'chrome',
      args: [...CHROMIUM_ARGS, ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
    }
    : { browser: 'firefox', protocol: 'webDriverBiDi', extraPrefsFirefox: FIREFOX_PREFS };
  const browser = await puppeteer.launch({
    ...options,
    executablePath: BROWSERS[name],
    headless: true,
    userDataDir: profile,
    defaultViewport,
  });
  // The profile goes once the browser has ended and written its last file.
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  };
  return browser;
}
