'use strict';
// A server of a test's own, in a new folder with its own database, for the tests that stop or break what serves: the
// servers that the other tests share must go on serving.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const net = require('node:net');
const { execFileSync } = require('node:child_process');
const { fromFolder } = require('../../tools/services/rest.js');

const tools = path.join(__dirname, '..', '..', 'tools', 'services');
const postgresBin = process.env.VELLORA_POSTGRES_BIN || '/usr/lib/postgresql/15/bin';

function run(tool, args, env = {}) {
  const options = { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, ...env } };
  return execFileSync(path.join(tools, tool), args, options);
}

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(String(port)));
    });
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until `check` resolves true, a tenth of a second apart; false when `seconds` have passed first.
async function until(check, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await check().catch(() => false)) return true;
    await sleep(100);
  }
  return false;
}

// The tags of the events that the server keeps under `marker`, read with the master key a page at a time.
async function eventTags(cloud, marker) {
  const where = encodeURIComponent(JSON.stringify({ 'dimensions.marker': marker }));
  const kept = new Set();
  for (let skip = 0; ; skip += 1000) {
    const route = `classes/AnalyticsEvent?where=${where}&limit=1000&skip=${skip}`;
    const page = await cloud.call('GET', route, undefined, { master: true });
    for (const event of page.results) kept.add(event.dimensions.tag);
    if (page.results.length < 1000) return kept;
  }
}

class OwnServer {
  // Starts one server in a new folder under the build folder (or the system's temporary folder), with the settings of
  // `env` beside those that start-server gives it.
  static async start(stem, env = {}) {
    const base = process.env.VELLORA_TEST_SERVER_DIR ? path.dirname(process.env.VELLORA_TEST_SERVER_DIR) : os.tmpdir();
    const folder = fs.mkdtempSync(path.join(base, `${stem}-${process.pid}-`));
    const server = new OwnServer(folder, env);
    await server.add();
    return server;
  }

  constructor(folder, env) {
    this.folder = folder;
    this.env = env;
    this.ports = [];
  }

  // One more server over the same database; resolves to its port.
  async add() {
    const port = await freePort();
    run('start-server', [this.folder, '--port', port], this.env);
    this.ports.push(port);
    return port;
  }

  client(options = {}) {
    return fromFolder(this.folder, options);
  }

  file(...parts) {
    return path.join(this.folder, ...parts);
  }

  pidOf(port, kind = 'node') {
    return Number(fs.readFileSync(this.file('servers', kind === 'node' ? `${port}.node.pid` : `${port}.pid`), 'utf8'));
  }

  healthy(port = this.ports[0]) {
    return fetch(`http://127.0.0.1:${port}/parse/health`, { signal: AbortSignal.timeout(3000) })
      .then((answer) => answer.status === 200)
      .catch(() => false);
  }

  // The database, stopped and started as its own user.
  postgres(action) {
    const pathFile = this.file('postgres.path');
    const root = fs.existsSync(pathFile) ? fs.readFileSync(pathFile, 'utf8').trim() : this.file('postgres');
    const args = [path.join(postgresBin, 'pg_ctl'), action, '-D', path.join(root, 'data'), '-w', '-t', '60'];
    if (action === 'stop') args.push('-m', 'fast');
    else args.push('-l', path.join(root, 'postgres.log'));
    const asUser = process.getuid() === 0 ? ['runuser', ['-u', 'postgres', '--', ...args]] : [args[0], args.slice(1)];
    execFileSync(asUser[0], asUser[1], { stdio: 'ignore' });
  }

  stop() {
    run('stop-server', [this.folder, '--delete']);
  }
}

module.exports = { OwnServer, eventTags, sleep, until };
