'use strict';
// A server killed outright while players write is back within seconds, with every write that it acknowledged, and with
// the log of its earlier life; the folder's addresses name only servers that run.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const crypto = require('node:crypto');
const { OwnServer, eventTags, sleep, until } = require('./own_server.js');

const kPlayers = 16;
const kMostRequests = 4000;

test('kill -9 under load: back within 10 s, no acknowledged write lost, the earlier log kept', async (t) => {
  const own = await OwnServer.start('crash');
  const cloud = own.client();
  try {
    const [port] = own.ports;
    const players = [];
    for (let i = 0; i < kPlayers; ++i) {
      const name = `crash${i}${crypto.randomBytes(3).toString('hex')}`;
      const signedUp = await cloud.call('POST', 'users', { username: name, password: 'crash-test' });
      const record = await cloud.call(
        'POST',
        'classes/PlayerRecord',
        { data: { _FB_ID: signedUp.objectId, _Score: 0 } },
        { session: signedUp.sessionToken },
      );
      players.push({ id: signedUp.objectId, session: signedUp.sessionToken, record: record.objectId, acked: 0 });
    }
    // An account as one made before names had keys: the server that starts again gives it its key.
    const oldName = `Crash${crypto.randomBytes(3).toString('hex')}`;
    const old = await cloud.call('POST', 'users', { username: oldName, password: 'crash-test' });
    await cloud.call('PUT', `users/${old.objectId}`, { nameKey: { __op: 'Delete' } }, { master: true });
    const marker = crypto.randomBytes(6).toString('hex');
    const ackedEvents = new Set();
    let sent = 0;
    let stop = false;

    // Each player raises their record's score one by one, and sends an event after each write; a write whose answer
    // did not come is tried again with the next number.
    const play = async (who) => {
      let next = 1;
      while (!stop && sent < kMostRequests) {
        sent += 2;
        const data = { _FB_ID: who.id, _Score: next };
        const wrote = await cloud
          .request('PUT', `classes/PlayerRecord/${who.record}`, { data }, { session: who.session })
          .catch(() => null);
        if (wrote && wrote.status === 200) who.acked = next;
        const tag = `${who.id}-${next}`;
        const told = await cloud
          .request('POST', 'events/Crash_Test', { dimensions: { marker, tag } })
          .catch(() => null);
        if (told && told.status === 200) ackedEvents.add(tag);
        ++next;
        if (!wrote || !told) await sleep(50);
      }
    };
    const load = Promise.all(players.map(play));

    await sleep(1500);
    const killed = own.pidOf(port);
    process.kill(killed, 'SIGKILL');
    const killedAt = Date.now();
    await until(async () => !(await own.healthy()), 5);
    assert.ok(await until(() => own.healthy(), 10), 'the server is not back within 10 s');
    const back = (Date.now() - killedAt) / 1000;
    assert.notEqual(own.pidOf(port), killed);
    await sleep(1000);
    stop = true;
    await load;
    assert.ok(back < 10, `back after ${back} s`);
    t.diagnostic(`back after ${back.toFixed(1)} s; ${sent} requests, ${ackedEvents.size} events acknowledged`);

    // Every acknowledged write is there: each record at its last acknowledged score or above, each event kept.
    for (const who of players) {
      const record = await cloud.call('GET', `classes/PlayerRecord/${who.record}`, undefined, { session: who.session });
      assert.ok(who.acked > 0 && record.score >= who.acked, `${who.id}: ${record.score} < ${who.acked}`);
    }
    const kept = await eventTags(cloud, marker);
    assert.ok(ackedEvents.size > 0);
    assert.deepEqual(
      [...ackedEvents].filter((tag) => !kept.has(tag)),
      [],
    );

    const keyed = await until(async () => {
      const account = await cloud.call('GET', `users/${old.objectId}`, undefined, { master: true });
      return account.nameKey === oldName.toLowerCase();
    }, 5);
    assert.ok(keyed, 'an older account has no key');
    const variant = await cloud.request('POST', 'users', { username: oldName.toUpperCase(), password: 'crash-test' });
    assert.equal(variant.body.code, 202);

    // The log goes on from where the killed server left it.
    const log = fs.readFileSync(own.file('servers', `${port}.log`), 'utf8');
    assert.equal(log.match(/^Serving /gm).length, 2, log);
    assert.match(log, /^Serving [^]*The server ended \(status 137\)[^]*^Serving /m);

    // A server that died with its supervisor leaves no line in the addresses once another starts.
    const second = await own.add();
    process.kill(own.pidOf(second, 'supervisor'), 'SIGKILL');
    process.kill(own.pidOf(second), 'SIGKILL');
    const third = await own.add();
    assert.deepEqual(fs.readFileSync(own.file('urls'), 'utf8').trim().split('\n'), [
      `http://127.0.0.1:${port}/parse`,
      `http://127.0.0.1:${third}/parse`,
    ]);
  } finally {
    cloud.close();
    own.stop();
  }
});
