'use strict';
// PostgreSQL stopped for half a minute while a game sends its events: the server says that it cannot serve, shows
// nothing of its inside, and stores nothing that it answered 200; the game's events of that time are in the database
// once it is back.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const { OwnServer, eventTags, sleep, until } = require('./own_server.js');

const kOutageSeconds = 30;
const kBatch = 20;

// The game's way with events (its hosted analytics): a queue, sent in batches while the server is reachable. An event
// that the server refuses for good (4xx with a code) goes, one that it could not take stays; a failed batch makes the
// server unreachable until a probe of /health answers 200.
class Game {
  constructor(cloud) {
    this.cloud = cloud;
    this.queue = [];
    this.made = [];
    this.reachable = true;
    this.answers = [];
  }

  log(marker) {
    const event = { tag: `${this.made.length}`, marker };
    this.made.push(event.tag);
    this.queue.push(event);
  }

  async send() {
    if (!this.reachable) {
      this.reachable = (await this.cloud.request('GET', 'health').catch(() => ({ status: 0 }))).status === 200;
      return;
    }
    const batch = this.queue.slice(0, kBatch);
    const answers = await Promise.all(
      batch.map((event) =>
        this.cloud.request('POST', 'events/Outage_Test', { dimensions: event }).catch(() => ({ status: 0, body: {} })),
      ),
    );
    this.answers.push(...answers);
    const gone = new Set();
    answers.forEach((answer, i) => {
      const refused = answer.status >= 400 && answer.status < 500 && answer.status !== 429 && answer.body.code;
      if (answer.status === 200 || refused) gone.add(batch[i]);
      if (answer.status === 0 || answer.status >= 502) this.reachable = false;
    });
    this.queue = this.queue.filter((event) => !gone.has(event));
  }
}

test('PostgreSQL stopped for 30 s under play: the events of that time are stored once it returns', async (t) => {
  const own = await OwnServer.start('outage');
  const cloud = own.client();
  const [port] = own.ports;
  try {
    const game = new Game(cloud);
    const marker = crypto.randomBytes(6).toString('hex');
    let playing = true;
    // Two events a tenth of a second, as a game in a busy run makes them, and a send each tenth.
    const play = (async () => {
      for (let tick = 0; playing && tick < 1000; ++tick) {
        game.log(marker);
        game.log(marker);
        await game.send();
        await sleep(100);
      }
    })();

    await sleep(2000);
    own.postgres('stop');
    const stoppedAt = game.made.length;
    try {
      await sleep(1000);
      const health = await cloud.request('GET', 'health');
      assert.equal(health.status, 503);
      const login = await cloud.request('POST', 'login', { username: 'nobody', password: 'nothing' });
      const event = await cloud.request('POST', 'events/Outage_Test', { dimensions: { marker: 'during' } });
      for (const answer of [health, login, event]) {
        assert.ok(answer.status >= 500, JSON.stringify(answer));
        const text = JSON.stringify(answer.body);
        assert.doesNotMatch(text, /ECONN|postgres|127\.0\.0\.1|:\d{4,5}|stack/i, text);
      }
      await sleep((kOutageSeconds - 1) * 1000);
      assert.ok(game.queue.length >= game.made.length - stoppedAt - kBatch, 'the events of the outage were dropped');
    } finally {
      own.postgres('start');
    }
    assert.ok(await until(() => own.healthy(port), 15), 'the server does not serve again');
    await sleep(1000);
    playing = false;
    await play;
    // What is still queued goes now.
    for (let round = 0; round < 200 && game.queue.length > 0; ++round) {
      await game.send();
      if (!game.reachable) await sleep(200);
    }
    assert.equal(game.queue.length, 0);
    assert.ok(game.answers.every((answer) => answer.status !== 200 || answer.body.error === undefined));

    const kept = await eventTags(cloud, marker);
    assert.ok(game.made.length - stoppedAt > 400, 'too few events made during the outage');
    t.diagnostic(`${game.made.length} events, ${game.made.length - stoppedAt} from the outage on, all stored`);
    assert.deepEqual(
      game.made.filter((tag) => !kept.has(tag)),
      [],
    );
  } finally {
    cloud.close();
    own.stop();
  }
});
