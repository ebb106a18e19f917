// A static server for the browser build on 127.0.0.1 (a secure origin, so the service
// worker and the Web Locks work without a certificate): scripts/web --serve and the
// browser tests. Usage: node serve.mjs DIRECTORY [PORT] (0 or none: a free port); it
// prints "http://127.0.0.1:PORT/" once it listens. Nothing is cached by HTTP: the service
// worker keeps the files, and a new build is seen at the next visit.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

const root = resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 0);

// The file a request names inside root, or null for one outside it.
function fileFor(url) {
  const path = decodeURIComponent(new URL(url, 'http://127.0.0.1').pathname);
  const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  return file === root || file.startsWith(root + sep) ? file : null;
}

const server = createServer(async (request, response) => {
  const file = fileFor(request.url);
  try {
    if (!file || !(await stat(file)).isFile())
      throw new Error('not a file');
    const body = await readFile(file);
    response.writeHead(200, {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  } catch {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
    response.end('not found\n');
  }
});
server.listen(port, '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
