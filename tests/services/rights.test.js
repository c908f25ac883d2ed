'use strict';
// What one player cannot do to another through the REST API, whatever they send.

const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const { servers, closeAll, player, as, where, pointer } = require('./support.js');

const server = servers.first;
after(closeAll);

async function refused(method, route, body, options) {
  const answer = await server.request(method, route, body, options);
  assert.ok(answer.status >= 400, `${method} ${route} was allowed: ${answer.status} ${JSON.stringify(answer.body)}`);
  return answer;
}

// Ann with a record, a save, a score and an achievement; Bob, another signed-in player.
async function annAndBob() {
  const ann = await player('ann');
  const bob = await player('bob');
  const record = await server.call('POST', 'classes/PlayerRecord', { data: { _FB_ID: ann.id, _Score: 10 } }, as(ann));
  const saveName = `users_Data/${ann.id}/save.dat`;
  const save = await server.call('POST', 'classes/CloudSave', { name: saveName, data: 'c2VjcmV0' }, as(ann));
  const score = await server.call('POST', 'classes/LeaderboardScore', { board: 'high_score', value: 50 }, as(ann));
  const progress = await server.call(
    'POST',
    'classes/AchievementProgress',
    { achievement: 'first_steps', percent: 20 },
    as(ann),
  );
  return {
    ann,
    bob,
    record: record.objectId,
    save: save.objectId,
    saveName,
    score: score.objectId,
    progress: progress.objectId,
  };
}

test('another player cannot read a save: not by its id, not by a search, not by its name', async () => {
  const { bob, save, saveName, progress } = await annAndBob();
  await refused('GET', `classes/CloudSave/${save}`, undefined, as(bob));
  for (const query of [{}, { name: saveName }, { objectId: save }]) {
    const found = await server.request('GET', `classes/CloudSave?${where(query)}&count=1`, undefined, as(bob));
    assert.ok(
      found.status >= 400 || (found.body.results.length === 0 && !found.body.count),
      JSON.stringify(found.body),
    );
  }
  await refused('GET', `classes/AchievementProgress/${progress}`, undefined, as(bob));
  await refused('GET', `classes/CloudSave/${save}`);
});

test('another player cannot write a record, a save, a score or progress, nor delete them', async () => {
  const { ann, bob, record, save, score, progress } = await annAndBob();
  const writes = [
    ['PlayerRecord', record, { data: { _FB_ID: bob.id, _Score: 99 } }],
    ['PlayerRecord', record, { data: { _FB_ID: ann.id, _Score: 99 } }],
    ['CloudSave', save, { data: 'aGFja2Vk' }],
    ['LeaderboardScore', score, { value: 9999 }],
    ['AchievementProgress', progress, { percent: 100 }],
  ];
  for (const [className, id, body] of writes) {
    await refused('PUT', `classes/${className}/${id}`, body, as(bob));
    await refused('DELETE', `classes/${className}/${id}`, undefined, as(bob));
  }
  // Nor can they take an object over by naming themselves its owner.
  await refused('PUT', `classes/LeaderboardScore/${score}`, { owner: pointer(bob), value: 1 }, as(bob));
  const kept = await server.call('GET', `classes/LeaderboardScore/${score}`, undefined, as(bob));
  assert.equal(kept.value, 50);
  assert.equal(kept.owner.objectId, ann.id);
  const record2 = await server.call('GET', `classes/PlayerRecord/${record}`, undefined, as(bob));
  assert.equal(record2.score, 10);
});

test('a record that names another player is refused', async () => {
  const ann = await player('ann');
  const bob = await player('bob');
  const claims = [{ _FB_ID: ann.id }, { _FB_ID: bob.id, _Auth_ID: ann.id }, { _Auth_ID: bob.id }, {}];
  for (const data of claims) await refused('POST', 'classes/PlayerRecord', { data }, as(bob));
  // A save may only be named for its owner, in three safe segments.
  for (const name of [
    `saves/${ann.id}/save.json`,
    `saves/${bob.id}/..`,
    `saves/${bob.id}/a/b`,
    `${bob.id}/save.json`,
  ]) {
    await refused('POST', 'classes/CloudSave', { name, data: '' }, as(bob));
  }
  const own = await server.call(
    'POST',
    'classes/PlayerRecord',
    { data: { _FB_ID: bob.id, _Auth_ID: bob.id } },
    as(bob),
  );
  await refused('PUT', `classes/PlayerRecord/${own.objectId}`, { data: { _FB_ID: ann.id } }, as(bob));
});

test('no player creates a class, adds a field, stores a file or reads what only the server reads', async () => {
  const bob = await player('bob');
  await refused('POST', 'classes/Cheats', { coins: 1 }, as(bob));
  await refused('POST', 'schemas/Cheats', { className: 'Cheats' }, as(bob));
  await refused('POST', 'classes/PlayerRecord', { data: { _FB_ID: bob.id }, coins: 1 }, as(bob));
  await refused('POST', 'files/save.json', Buffer.from('{}'), as(bob));
  for (const className of ['SocialScore', 'AnalyticsEvent', '_Role', '_Installation']) {
    await refused('GET', `classes/${className}`, undefined, as(bob));
    await refused('POST', `classes/${className}`, {}, as(bob));
  }
  const query = await server.request('GET', `classes/PlayerRecord?explain=true`, undefined, as(bob));
  assert.ok(query.status >= 400 || !JSON.stringify(query.body).includes('Plan'), 'a player reads the query plans');
});

test('only the server makes friends, and nobody looks up other accounts', async () => {
  const ann = await player('ann');
  const bob = await player('bob');
  const friend = { friends: { __op: 'AddRelation', objects: [pointer(ann)] } };
  await refused('PUT', `users/${bob.id}`, friend, as(bob));
  await refused('PUT', `users/${ann.id}`, { username: 'stolen' }, as(bob));
  await refused('GET', `users/${ann.id}`, undefined, as(bob));
  const users = await server.call('GET', 'users', undefined, as(bob));
  assert.deepEqual(
    users.results.map((user) => user.objectId),
    [bob.id],
  );
  const me = await server.call('GET', 'users/me', undefined, as(bob));
  assert.equal(me.username, bob.name);
  // Without a session, only signing up and in.
  await refused('GET', 'classes/PlayerRecord');
  await refused('POST', 'functions/friends', {});
  await refused('GET', 'users/me', undefined, { session: 'r:0000' });
});
