// Serves the browser build's page (build/web/page) on 127.0.0.1: each file as the build
// precompressed it, in the best encoding the browser accepts (brotli, then gzip, else as it is),
// and with what a page kept offline by a service worker needs: exact content types (a worker or
// a WebAssembly module of another type is refused), revalidation on every load so that a new
// build is seen at once, and answers of 304 for what the browser already has.
//   node serve.mjs PAGE_DIR [PORT]
import { createHash } from 'node:crypto';
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
const encodings = [['br', '.br'], ['gzip', '.gz']];

// The encodings a request accepts, by its Accept-Encoding header ("gzip;q=0" refuses gzip).
function accepted(header = '') {
  const names = new Set();
  for (const part of header.split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && (!q || Number(q.slice(2)) > 0)) names.add(name);
  }
  return names;
}

// The file a URL path names inside the page's directory, or null for one outside it or unknown.
function pagePath(pageDir, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (path.endsWith('/')) path += 'index.html';
  const file = normalize(join(pageDir, path));
  if (!file.startsWith(pageDir + sep) || !(extname(file) in types)) return null;
  return file;
}

async function variant(file, acceptedNames) {
  for (const [name, suffix] of encodings) {
    if (!acceptedNames.has(name)) continue;
    try {
      return { path: file + suffix, encoding: name, info: await stat(file + suffix) };
    } catch {
      // Not precompressed in this encoding: try the next.
    }
  }
  return { path: file, encoding: null, info: await stat(file) };
}

export function pageHandler(pageDir) {
  const root = resolve(pageDir);
  return async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { allow: 'GET, HEAD' }).end();
      return;
    }
    const file = pagePath(root, new URL(request.url, 'http://page').pathname);
    let found;
    try {
      if (!file) throw new Error('not a page file');
      found = await variant(file, accepted(request.headers['accept-encoding']));
      if (!found.info.isFile()) throw new Error('not a file');
    } catch {
      response.writeHead(404, { 'content-type': 'text/plain; charset=utf-8' }).end('not found\n');
      return;
    }
    const tag = `"${createHash('sha1').update(`${found.path}:${found.info.size}:${found.info.mtimeMs}`).digest('hex').slice(0, 20)}"`;
    const headers = {
      'content-type': types[extname(file)],
      'cache-control': 'no-cache',
      'etag': tag,
      'vary': 'Accept-Encoding',
      'x-content-type-options': 'nosniff',
    };
    if (found.encoding) headers['content-encoding'] = found.encoding;
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    const body = await readFile(found.path);
    headers['content-length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  };
}

// Listens on 127.0.0.1 (port 0 takes a free one); resolves to the server once it listens.
export function servePage(pageDir, port = 0) {
  const server = createServer(pageHandler(pageDir));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === normalize(process.argv[1])) {
  const [pageDir, port = '8000'] = process.argv.slice(2);
  if (!pageDir) {
    console.error('usage: node serve.mjs PAGE_DIR [PORT]');
    process.exit(2);
  }
  const server = await servePage(pageDir, Number(port));
  console.log(`blockpaint: http://127.0.0.1:${server.address().port}/ (Ctrl+C stops the server)`);
}
