// Reads the page through the browser's own accessibility tree.
//
// Chromium hands the whole tree out over CDP (page.accessibility.snapshot()).
// Firefox over WebDriver BiDi has no such call; what it offers is a lookup
// of nodes by their accessible name and role, computed by its own
// accessibility engine (the "aria" query). So in Firefox the names and roles
// are checked that way, and the spin button's value and range and the
// hint's single reading only in Chromium.

// The id of the element that the tree knows by `name` in `role`.
export async function accessibleField(page, name, role) {
  const handle = await page.$(`::-p-aria([name=${JSON.stringify(name)}][role=${JSON.stringify(role)}])`);
  return handle ? handle.evaluate((element) => element.id) : null;
}

// Chromium: every node of the tree as a flat list; Firefox: null.
export async function accessibleTree(page, options = {}) {
  if (page.browser().protocol !== 'cdp') return null;
  const nodes = [];
  const walk = (node) => {
    nodes.push(node);
    for (const child of node.children ?? []) walk(child);
  };
  walk(await page.accessibility.snapshot(options));
  return nodes;
}
