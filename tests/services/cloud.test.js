'use strict';
// Two servers over one database are one cloud: what a player writes through one, another reads through the other.

const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const { servers, closeAll, player, befriend, as, where, pointer } = require('./support.js');

const { first, second } = servers;
after(closeAll);

test('two players on two servers share one cloud', async () => {
  const ann = await player('ann', first);
  const bob = await player('bob', second);
  befriend(ann, bob);

  const board = 'high_score';
  await first.call('POST', 'classes/PlayerRecord', { data: { _FB_ID: ann.id, _Score: 77 } }, as(ann));
  await first.call('POST', 'classes/LeaderboardScore', { board, value: 120 }, as(ann));
  await first.call('POST', 'functions/setScore', { score: 77 }, as(ann));

  const record = await second.call('GET', `classes/PlayerRecord?${where({ fbId: ann.id })}`, undefined, as(bob));
  assert.equal(record.results[0].score, 77);
  const ours = where({ board, owner: pointer(ann) });
  const standings = await second.call('GET', `classes/LeaderboardScore?${ours}`, undefined, as(bob));
  assert.deepEqual(
    standings.results.map((entry) => [entry.name, entry.value]),
    [[ann.name, 120]],
  );
  const { result: friends } = await second.call('POST', 'functions/friends', {}, as(bob));
  assert.deepEqual(friends.data, [{ id: ann.id, name: ann.name }]);
  const { result: scores } = await second.call('POST', 'functions/scores', {}, as(bob));
  assert.deepEqual(scores.data[0], { score: 77, user: { id: ann.id } });
});

test("one player's session and save go from server to server", async () => {
  const ann = await player('ann', first);
  const name = `users_Data/${ann.id}/save.dat`;
  const save = await first.call('POST', 'classes/CloudSave', { name, data: 'MQ==' }, as(ann));
  await second.call('PUT', `classes/CloudSave/${save.objectId}`, { data: 'Mg==' }, as(ann));
  const read = await first.call('GET', `classes/CloudSave?${where({ name })}`, undefined, as(ann));
  assert.equal(read.results[0].data, 'Mg==');

  // A session ended on one server is ended on the other.
  await second.call('POST', 'logout', {}, as(ann));
  assert.ok((await first.request('GET', 'users/me', undefined, as(ann))).status >= 400);
  const again = await first.call('POST', 'login', { username: ann.name, password: ann.password });
  assert.equal(again.objectId, ann.id);
});

test('a save that names the revision it read replaces only that one', async () => {
  const ann = await player('ann', first);
  const name = `users_Data/${ann.id}/save.dat`;
  const created = await first.call('POST', 'classes/CloudSave', { name, data: 'MQ==' }, as(ann));
  const seen = created.createdAt;
  const route = `classes/CloudSave/${created.objectId}`;
  const written = await second.call('PUT', route, { data: 'Mg==' }, { ...as(ann), context: { revision: seen } });

  // Another device that read the first revision is refused, whichever server it writes through.
  for (const server of [first, second]) {
    const late = await server.request('PUT', route, { data: 'Mw==' }, { ...as(ann), context: { revision: seen } });
    assert.equal(late.body.code, 137);
  }
  const next = await first.call('PUT', route, { data: 'NA==' }, { ...as(ann), context: { revision: written.updatedAt } });
  assert.notEqual(next.updatedAt, written.updatedAt);
  const read = await first.call('GET', `classes/CloudSave?${where({ name })}`, undefined, as(ann));
  assert.equal(read.results[0].data, 'NA==');
  assert.equal(read.results[0].updatedAt, next.updatedAt);
});
