// The browser build's costs on a phone-sized page in Debian's chromium, read from the DevTools
// protocol's performance metrics: the cold load to the first frame, the main thread's time per
// second with nothing happening, per frame shown while a finger turns the model (beside a blank
// WebGL 2 page under the same finger: Chromium's own share), and per second with a finger held
// still on the model; each at full speed and with the CPU slowed 4x (as a mid-range phone). Run by
// hand once the page is built:
//   node tests/web/benchmark.mjs [SECONDS]
import { gzipSync } from 'node:zlib';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { widget } from './layout.mjs';
import { frames, gotoFirstFrame, launch, openPhone, pageDir, phone, serve, tap } from './page.mjs';

const seconds = Number(process.argv[2] ?? 5);
const goals = { restMsPerSecond: 1, turningMsPerFrame: 8.3, ownMsPerFrame: 2.5, coldFirstFrameMs: 600, pageKb: 800 };
// Below the model on an upright phone, clear of the panels: a drag from there turns the model.
const turnFrom = { x: phone.width / 2, y: phone.height * 0.82 };
// On the model, in the middle of the screen: a finger there paints.
const onTheModel = { x: phone.width / 2, y: phone.height / 2 };
const phoneContext = { viewport: phone, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A canvas with WebGL 2, cleared in every animation frame, and a touch listener that keeps the
// finger's place: what a frame under a moving finger costs Chromium itself.
const blankWebGlPage = `<!doctype html><meta name="viewport" content="width=device-width">
<style>html, body, canvas { margin: 0; width: 100%; height: 100%; display: block; }</style>
<canvas></canvas><script>
const canvas = document.querySelector('canvas');
canvas.width = innerWidth * devicePixelRatio;
canvas.height = innerHeight * devicePixelRatio;
const gl = canvas.getContext('webgl2');
let x = 0;
canvas.addEventListener('touchmove', (e) => { x = e.touches[0].clientX; e.preventDefault(); }, { passive: false });
const draw = () => { gl.clearColor(x / innerWidth, 0.2, 0.3, 1); gl.clear(gl.COLOR_BUFFER_BIT); requestAnimationFrame(draw); };
requestAnimationFrame(draw);
</script>`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function mainThreadMs(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return 1000 * metrics.find((m) => m.name === 'TaskDuration').value;
}

// The frames the page shows while `work` runs, and those in which the program drew: an animation
// frame callback counts them, and the WebGL context notes the frames it drew in. Without
// `countShown` only the frames drawn are counted: a callback in every animation frame keeps the
// page making frames, which costs the main thread about as much as the program does at rest.
async function framesWhile(page, work, { countShown = true } = {}) {
  await page.evaluate((countShown) => {
    const counts = { frames: 0, drawnAt: new Set(), counting: true };
    window.benchmarkFrames = counts;
    const count = () => {
      if (!counts.counting) return;
      ++counts.frames;
      requestAnimationFrame(count);
    };
    if (countShown) requestAnimationFrame(count);
    const drawElements = WebGL2RenderingContext.prototype.drawElements;
    counts.stop = () => { WebGL2RenderingContext.prototype.drawElements = drawElements; };
    WebGL2RenderingContext.prototype.drawElements = function (...args) {
      counts.drawnAt.add(document.timeline.currentTime);
      return drawElements.apply(this, args);
    };
  }, countShown);
  await work();
  return page.evaluate(() => {
    const counts = window.benchmarkFrames;
    counts.counting = false;
    counts.stop();
    return { frames: counts.frames, drawn: counts.drawnAt.size };
  });
}

async function coldFirstFrame(browser, url) {
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext(phoneContext);
    times.push(await gotoFirstFrame(await context.newPage(), url));
    await context.close();
  }
  return median(times);
}

const touchOf = (cdp) => (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ ...p, id: 1 }] : [] });

// The main thread's time per second with nothing happening, after a second to settle.
async function atRest(page, cdp) {
  await frames(page, 30);
  await page.waitForTimeout(1000);
  const before = await mainThreadMs(cdp);
  await page.waitForTimeout(seconds * 1000);
  return (await mainThreadMs(cdp) - before) / seconds;
}

// Turning: a finger moves to and fro across the empty space below the model, reported as a phone
// reports it, every 1/120 s (the browser hands the page at most one move a frame). The moves are
// sent without waiting for the page, so that no round trip of the protocol sets the pace, and the
// main thread's time is divided by the frames the page showed meanwhile.
async function turning(page, cdp) {
  const touch = touchOf(cdp);
  await touch('touchStart', turnFrom);
  await frames(page, 5);
  let turningMs;
  const shown = await framesWhile(page, async () => {
    const start = await mainThreadMs(cdp);
    const end = performance.now() + seconds * 1000;
    for (let i = 0, next = performance.now(); next < end; ++i, next += 1000 / 120) {
      const step = i % 100;
      touch('touchMove', { x: turnFrom.x - 100 + 4 * (step < 50 ? step : 100 - step), y: turnFrom.y });
      await sleep(Math.max(0, next + 1000 / 120 - performance.now()));
    }
    turningMs = await mainThreadMs(cdp) - start;
  });
  await touch('touchEnd');
  await frames(page, 5);
  return { ...shown, msPerFrame: turningMs / shown.frames };
}

// A finger put on the model and held still there: after its first frames it paints nothing new,
// so the program draws nothing more, and the paint sound plays on without it.
async function heldStill(page, cdp) {
  const touch = touchOf(cdp);
  await touch('touchStart', onTheModel);
  await frames(page, 10);
  let heldMs;
  const shown = await framesWhile(page, async () => {
    const start = await mainThreadMs(cdp);
    await page.waitForTimeout(seconds * 1000);
    heldMs = await mainThreadMs(cdp) - start;
  }, { countShown: false });
  await touch('touchEnd');
  await frames(page, 5);
  return { drawn: shown.drawn, msPerSecond: heldMs / seconds };
}

async function slowedBy(page, slowdown, work) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  try {
    return await work(cdp);
  } finally {
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    await cdp.detach();
  }
}

const server = await serve();
const browser = await launch();
try {
  const sizes = ['blockpaint.wasm', 'blockpaint.data', 'blockpaint.js'].map((name) => {
    const bytes = readFileSync(join(pageDir, name));
    return { name, kb: gzipSync(bytes, { level: 9 }).length / 1024 };
  });
  const pageKb = sizes.reduce((sum, s) => sum + s.kb, 0);
  console.log(`page, gzip: ${sizes.map((s) => `${s.name} ${s.kb.toFixed(0)} KB`).join(' + ')} = ${pageKb.toFixed(0)} KB (goal ${goals.pageKb})`);
  console.log(`cold load to the first frame, median of 5: ${(await coldFirstFrame(browser, server.url)).toFixed(0)} ms (goal ${goals.coldFirstFrameMs})`);
  const page = await openPhone(browser, server.url);
  await tap(page, await widget(page, 'EditorButton'));
  const blank = await (await browser.newContext(phoneContext)).newPage();
  await blank.setContent(blankWebGlPage);
  for (const slowdown of [1, 4]) {
    const four = slowdown === 4;
    const goal = (value) => (four ? ` (goal ${value})` : '');
    const rest = await slowedBy(page, slowdown, (cdp) => atRest(page, cdp));
    const turned = await slowedBy(page, slowdown, (cdp) => turning(page, cdp));
    const floor = await slowedBy(blank, slowdown, (cdp) => turning(blank, cdp));
    const held = await slowedBy(page, slowdown, (cdp) => heldStill(page, cdp));
    console.log(`${four ? `CPU slowed ${slowdown}x` : 'full speed'}: main thread at rest ${rest.toFixed(1)} ms a second${goal(goals.restMsPerSecond)}`);
    console.log(`  turning the model: ${turned.msPerFrame.toFixed(1)} ms a frame${goal(goals.turningMsPerFrame)}, ` +
      `${turned.frames} frames in ${seconds} s, the model turned in ${turned.drawn}; ` +
      `a blank WebGL 2 page ${floor.msPerFrame.toFixed(1)} ms a frame, ` +
      `so the program's own share ${(turned.msPerFrame - floor.msPerFrame).toFixed(1)} ms${goal(goals.ownMsPerFrame)}`);
    console.log(`  a finger held still on the model: ${held.msPerSecond.toFixed(1)} ms a second, ` +
      `${held.drawn} frames drawn in ${seconds} s`);
  }
} finally {
  await browser.close();
  server.stop();
}
