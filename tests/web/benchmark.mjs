// The browser build's costs on a phone-sized page in Debian's chromium, read from the DevTools
// protocol's performance metrics: the cold load to the first frame, the main thread's time per
// second with nothing happening, and per frame shown while a finger turns the model; each at full
// speed and with the CPU slowed 4x (as a mid-range phone). Run by hand once the page is built:
//   node tests/web/benchmark.mjs [SECONDS]
import { gzipSync } from 'node:zlib';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { widget } from './layout.mjs';
import { frames, gotoFirstFrame, launch, openPhone, pageDir, phone, serve, tap } from './page.mjs';

const seconds = Number(process.argv[2] ?? 5);
const goals = { restMsPerSecond: 1, turningMsPerFrame: 12, coldFirstFrameMs: 600, pageKb: 800 };
// Below the model on an upright phone, clear of the panels: a drag from there turns the model.
const turnFrom = { x: phone.width / 2, y: phone.height * 0.82 };

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function mainThreadMs(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return 1000 * metrics.find((m) => m.name === 'TaskDuration').value;
}

// The frames the page shows while `work` runs, and those in which the program drew: an animation
// frame callback counts them, and the WebGL context notes the frames it drew in.
async function framesWhile(page, work) {
  await page.evaluate(() => {
    const counts = { frames: 0, drawnAt: new Set(), counting: true };
    window.benchmarkFrames = counts;
    const count = () => {
      if (!counts.counting) return;
      ++counts.frames;
      requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
    const drawElements = WebGL2RenderingContext.prototype.drawElements;
    counts.stop = () => { WebGL2RenderingContext.prototype.drawElements = drawElements; };
    WebGL2RenderingContext.prototype.drawElements = function (...args) {
      counts.drawnAt.add(document.timeline.currentTime);
      return drawElements.apply(this, args);
    };
  });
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
    const context = await browser.newContext({ viewport: phone, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    times.push(await gotoFirstFrame(await context.newPage(), url));
    await context.close();
  }
  return median(times);
}

async function measure(page, slowdown) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  await frames(page, 30);
  // At rest: a second to settle, then the main thread's time per second.
  await page.waitForTimeout(1000);
  const before = await mainThreadMs(cdp);
  await page.waitForTimeout(seconds * 1000);
  const restMsPerSecond = (await mainThreadMs(cdp) - before) / seconds;

  // Turning: a finger moves to and fro across the empty space below the model, reported as a
  // phone reports it, every 1/120 s (the browser hands the page at most one move a frame). The
  // moves are sent without waiting for the page, so that no round trip of the protocol sets the
  // pace, and the main thread's time is divided by the frames the page showed meanwhile.
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ ...p, id: 1 }] : [] });
  await touch('touchStart', turnFrom);
  await frames(page, 5);
  let turningMs;
  const turning = await framesWhile(page, async () => {
    const start = await mainThreadMs(cdp);
    const end = performance.now() + seconds * 1000;
    for (let i = 0, next = performance.now(); next < end; ++i, next += 1000 / 120) {
      const step = i % 100;
      touch('touchMove', { x: turnFrom.x - 100 + 4 * (step < 50 ? step : 100 - step), y: turnFrom.y });
      await sleep(Math.max(0, next + 1000 / 120 - performance.now()));
    }
    turningMs = await mainThreadMs(cdp) - start;
  });
  turning.msPerFrame = turningMs / turning.frames;
  await touch('touchEnd');
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await cdp.detach();
  return { restMsPerSecond, turning };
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
  for (const slowdown of [1, 4]) {
    const { restMsPerSecond, turning } = await measure(page, slowdown);
    const label = slowdown === 1 ? 'full speed' : `CPU slowed ${slowdown}x`;
    console.log(`${label}: main thread at rest ${restMsPerSecond.toFixed(1)} ms a second; ` +
      `while turning the model ${turning.msPerFrame.toFixed(1)} ms a frame` +
      (slowdown === 4 ? ` (goals ${goals.restMsPerSecond} and ${goals.turningMsPerFrame})` : '') +
      `, ${turning.frames} frames in ${seconds} s, the model turned in ${turning.drawn}`);
  }
} finally {
  await browser.close();
  server.stop();
}
