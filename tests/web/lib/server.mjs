// A static server for the page's folder on 127.0.0.1 at a port the system
// picks. It logs every request, can hold back the answer to chosen files
// until a test lets it go, and can be stopped with its connections cut, so
// that the page meets a network that is really gone.
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

export const MIME_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

// A promise with its resolve function beside it.
function gate() {
  let open;
  const opened = new Promise((resolve) => { open = resolve; });
  return { opened, open };
}

export async function startServer(folder, { headers = {} } = {}) {
  const root = path.resolve(folder);
  const requests = [];
  const held = new Map(); // path suffix -> { opened, open, asked }
  const sockets = new Set();

  const server = http.createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const entry = { method: request.method, path: url.pathname, host: request.headers.host };
    requests.push(entry);
    let file = decodeURIComponent(url.pathname);
    if (file.endsWith('/')) file += 'index.html';
    const full = path.join(root, path.normalize(file));
    if (!full.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    for (const [suffix, hold] of held) {
      if (file.endsWith(suffix)) {
        hold.asked.open();
        await hold.opened;
      }
    }
    let body;
    try {
      body = await fs.readFile(full);
    } catch {
      entry.status = 404;
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    entry.status = 200;
    response.writeHead(200, {
      'Content-Type': MIME_TYPES[path.extname(full)] ?? 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
      ...headers,
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;

  return {
    origin,
    requests,
    url: (relative = '') => new URL(relative, `${origin}/`).href,
    // Holds every answer for a path ending in `suffix` until release();
    // asked resolves when the first such request has arrived.
    hold(suffix) {
      const hold = { ...gate(), asked: gate() };
      held.set(suffix, hold);
      return {
        asked: hold.asked.opened,
        release() {
          held.delete(suffix);
          hold.open();
        },
      };
    },
    // Stops listening and cuts every open connection.
    async stop() {
      for (const hold of held.values()) hold.open();
      const closed = new Promise((resolve) => server.close(resolve));
      for (const socket of sockets) socket.destroy();
      await closed;
    },
  };
}
