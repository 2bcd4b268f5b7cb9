// Finishes the browser build's page after the link: copies the page's own files beside the
// program, writes the service worker with a version made from every file it keeps, and stores
// each compressible file precompressed (.br and .gz beside it) for the server to send as it is.
//   node finish_page.mjs SOURCE_DIR PAGE_DIR PROGRAM_FILE... -- PAGE_FILE...
// Program files are already in PAGE_DIR; page files are copied there from SOURCE_DIR.
import { createHash } from 'node:crypto';
import { copyFileSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [sourceDir, pageDir, ...rest] = process.argv.slice(2);
const split = rest.indexOf('--');
if (!sourceDir || !pageDir || split < 0) {
  console.error('usage: node finish_page.mjs SOURCE_DIR PAGE_DIR PROGRAM_FILE... -- PAGE_FILE...');
  process.exit(2);
}
const programFiles = rest.slice(0, split);
const pageFiles = rest.slice(split + 1).map((file) => basename(file));
const workerName = 'service-worker.js';
const compressible = /\.(html|js|wasm|data|webmanifest)$/;

// Written whole or not at all, so an interrupted build leaves no half file to be served.
function writeReplacing(path, bytes) {
  writeFileSync(`${path}.tmp`, bytes);
  renameSync(`${path}.tmp`, path);
}

for (const file of pageFiles) copyFileSync(join(sourceDir, file), join(pageDir, file));

const kept = [...pageFiles, ...programFiles].filter((file) => file !== workerName).sort();
const hash = createHash('sha256');
for (const file of kept) hash.update(file).update('\0').update(readFileSync(join(pageDir, file)));
const version = hash.digest('hex').slice(0, 16);
const template = readFileSync(join(sourceDir, workerName), 'utf8');
writeReplacing(join(pageDir, workerName), template
  .replace('@PAGE_VERSION@', version)
  .replace('@PAGE_FILES@', JSON.stringify(['./', ...kept])));

for (const file of [...kept, workerName].filter((name) => compressible.test(name))) {
  const bytes = readFileSync(join(pageDir, file));
  writeReplacing(join(pageDir, `${file}.gz`), gzipSync(bytes, { level: 9 }));
  writeReplacing(join(pageDir, `${file}.br`), brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }));
}
console.log(`page version ${version}: ${kept.length} files kept offline`);
