// How the page is served and finished at build time: each file precompressed and sent in an
// encoding the browser takes, the types a service worker and WebAssembly need, revalidation, and
// nothing outside the page; the worker's version follows the files it keeps.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { sharedByTests } from './page.mjs';

const webDir = new URL('../../web/', import.meta.url).pathname;

function get(server, path, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port: server.address().port, path, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

const decode = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (body) => body };

// A page of made-up files, finished as the build finishes the real one.
function finishPage(dir, files) {
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(dir, name), bytes);
  execFileSync(process.execPath, [join(webDir, 'finish_page.mjs'), webDir, dir,
    'blockpaint.js', 'blockpaint.wasm', 'blockpaint.data', '--', 'index.html', 'manifest.webmanifest']);
  const worker = readFileSync(join(dir, 'service-worker.js'), 'utf8');
  return {
    version: worker.match(/const version = "([0-9a-f]+)"/)[1],
    files: JSON.parse(worker.match(/const files = (\[.*\]);/)[1]),
  };
}

describe('the page as served', () => {
  const shared = sharedByTests({ browser: false, page: false });
  let server;
  let page;
  const wasm = Buffer.alloc(50000, 'wasm module ');
  before(async () => {
    const dir = shared.folder();
    page = finishPage(dir, { 'blockpaint.js': 'console.log("program");\n'.repeat(200), 'blockpaint.wasm': wasm,
      'blockpaint.data': Buffer.alloc(30000, 'assets ') });
    writeFileSync(join(dir, 'notes.txt'), 'not a page file');
    server = (await shared.serve(dir)).server;
  });

  test('each file goes in the best encoding the browser takes, and decodes to the file itself', async () => {
    const cases = [
      ['br, gzip, deflate', 'br'],
      ['gzip, deflate, br, zstd', 'br'],
      ['gzip', 'gzip'],
      ['br;q=0, gzip', 'gzip'],
      ['deflate', undefined],
      [undefined, undefined],
    ];
    for (const [accept, encoding] of cases) {
      const response = await get(server, '/blockpaint.wasm', accept ? { 'accept-encoding': accept } : {});
      assert.equal(response.status, 200, `${accept}`);
      assert.equal(response.headers['content-encoding'], encoding, `${accept}`);
      assert.equal(response.headers['vary'], 'Accept-Encoding');
      assert.equal(Number(response.headers['content-length']), response.body.length);
      assert.ok(decode[encoding](response.body).equals(wasm), `${accept}: the body decodes to the module`);
      if (encoding) assert.ok(response.body.length < wasm.length / 10, `${accept}: compressed`);
    }
  });

  test('types that a worker, a module and a page need, and revalidation on every load', async () => {
    const types = [
      ['/', 'text/html; charset=utf-8'],
      ['/index.html', 'text/html; charset=utf-8'],
      ['/service-worker.js', 'text/javascript; charset=utf-8'],
      ['/blockpaint.js', 'text/javascript; charset=utf-8'],
      ['/blockpaint.wasm', 'application/wasm'],
      ['/blockpaint.data', 'application/octet-stream'],
      ['/manifest.webmanifest', 'application/manifest+json'],
    ];
    for (const [path, type] of types) {
      const response = await get(server, path, { 'accept-encoding': 'gzip' });
      assert.equal(response.status, 200, path);
      assert.equal(response.headers['content-type'], type, path);
      assert.equal(response.headers['cache-control'], 'no-cache', path);
      assert.equal(response.headers['x-content-type-options'], 'nosniff', path);
      const again = await get(server, path, { 'accept-encoding': 'gzip', 'if-none-match': response.headers.etag });
      assert.equal(again.status, 304, `${path}: what the browser has is still good`);
      assert.equal(again.body.length, 0);
    }
    const other = await get(server, '/blockpaint.wasm', { 'accept-encoding': 'br' });
    const plain = await get(server, '/blockpaint.wasm');
    assert.notEqual(other.headers.etag, plain.headers.etag, 'each encoding has its own tag');
  });

  test('nothing outside the page\'s own files', async () => {
    for (const path of ['/notes.txt', '/../serving.test.mjs', '/%2e%2e/serving.test.mjs', '/nothing.js', '/blockpaint.wasm.br', '/%E0%A4%A']) {
      assert.equal((await get(server, path)).status, 404, path);
    }
  });

  test('the service worker keeps every file, under a version that changes with any of them', () => {
    assert.deepEqual(page.files, ['./', 'blockpaint.data', 'blockpaint.js', 'blockpaint.wasm', 'index.html', 'manifest.webmanifest']);
    const other = shared.folder();
    const files = { 'blockpaint.js': 'a', 'blockpaint.wasm': 'b', 'blockpaint.data': 'c' };
    const first = finishPage(other, files).version;
    assert.equal(finishPage(other, files).version, first, 'the same files, the same version');
    assert.notEqual(finishPage(other, { ...files, 'blockpaint.data': 'd' }).version, first, 'changed data');
    assert.notEqual(finishPage(other, { ...files, 'blockpaint.wasm': 'bb' }).version, first, 'changed module');
  });
});
