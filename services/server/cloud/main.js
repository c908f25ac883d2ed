'use strict';
// The server's own rules: who may write what, the friends and their scores. Parse is the global that the server sets.

const kPageLimit = 100;
// The most friends that one player's scores take in.
const kFriendCap = 1000;
const everyoneIsFriend = process.env.VELLORA_EVERYONE_IS_FRIEND === '1';

const rules = require('../rules.js');

const { Error: ParseError } = Parse;
const refuse = (message, code = ParseError.OPERATION_FORBIDDEN) => {
  throw new ParseError(code, message);
};

function signedInUser(request) {
  if (!request.user) refuse('Sign in first.', ParseError.INVALID_SESSION_TOKEN);
  return request.user;
}

function ownerAcl(user, everyoneReads) {
  const acl = new Parse.ACL(user);
  acl.setPublicReadAccess(everyoneReads);
  return acl;
}

// The server's time in every member, at any depth, whose value is {"$serverTime": true}.
function stampServerTime(value, now) {
  if (Array.isArray(value)) return value.map((item) => stampServerTime(item, now));
  if (value === null || typeof value !== 'object') return value;
  const keys = Object.keys(value);
  if (keys.length === 1 && keys[0] === '$serverTime' && value.$serverTime === true) return now;
  return Object.fromEntries(keys.map((key) => [key, stampServerTime(value[key], now)]));
}

function setOrUnset(object, field, value) {
  if (value === undefined) object.unset(field);
  else object.set(field, value);
}

// The writer owns the object: it is theirs when new, and stays theirs. The master key writes for anyone.
function claimOwnership(request, everyoneReads) {
  const object = request.object;
  if (request.master) return;
  const user = signedInUser(request);
  if (!object.isNew() && object.dirty('owner') && request.original.get('owner').id !== user.id) {
    refuse('An object keeps its owner.');
  }
  if (object.dirty('ACL') && !object.isNew()) refuse('An object keeps its rights.');
  object.set('owner', user);
  object.setACL(ownerAcl(user, everyoneReads));
}

// An account is named as the sign-in form names it, under a name that no other account has in any case or look-alike
// letters; it stays private to its owner, and holds nothing but its name and password.
Parse.Cloud.beforeSave(Parse.User, async (request) => {
  const object = request.object;
  if (request.master) return;
  const dirty = object.dirtyKeys();
  if (dirty.includes('friends')) refuse('Friendships are made by the server.');
  if (!object.isNew() && dirty.includes('ACL')) refuse('An account keeps its rights.');
  if (dirty.includes('email') || dirty.includes('authData')) refuse('An account holds only its name and password.');
  if (!object.isNew() && !dirty.includes('username')) return;
  const name = object.get('username');
  const refusal = rules.nameRefusal(name);
  if (refusal) refuse(refusal, ParseError.VALIDATION_ERROR);
  const key = rules.nameKey(name);
  const taken = new Parse.Query(Parse.User).equalTo('nameKey', key);
  if (!object.isNew()) taken.notEqualTo('objectId', object.id);
  if (await taken.first({ useMasterKey: true })) refuse('That name is taken.', ParseError.USERNAME_TAKEN);
  object.set('nameKey', key);
});

Parse.Cloud.beforeSave('PlayerRecord', (request) => {
  claimOwnership(request, true);
  const object = request.object;
  const data = object.get('data');
  if (data === null || typeof data !== 'object' || Array.isArray(data)) {
    refuse('A record is an object.', ParseError.INVALID_JSON);
  }
  const id = object.get('owner')?.id;
  if (!request.master && (data._FB_ID !== id || (data._Auth_ID !== undefined && data._Auth_ID !== id))) {
    refuse('A record names its own writer.');
  }
  if (Buffer.byteLength(JSON.stringify(data)) > rules.kMostRecordBytes) refuse('A record is too long.');
  const written = data._Score;
  if (written !== undefined && !(typeof written === 'number' && written >= 0 && written <= rules.kMostScore)) {
    refuse('A score is a number that a run can make.', ParseError.INVALID_JSON);
  }
  // Others see the record under its owner's name, whatever its writer put there.
  if (!request.master) data._Name = request.user.get('username');
  const stamped = stampServerTime(data, Date.now());
  object.set('data', stamped);
  setOrUnset(object, 'fbId', typeof stamped._FB_ID === 'string' ? stamped._FB_ID : undefined);
  const score = Number(stamped._Score);
  setOrUnset(object, 'score', stamped._Score !== undefined && Number.isFinite(score) ? score : undefined);
});

// Each segment of a save's name is one safe path segment, as the game makes them: no dot first, at most 128 characters.
const kSegment = /^[A-Za-z0-9_-][A-Za-z0-9_.-]{0,127}$/;
const isSaveName = (name) =>
  typeof name === 'string' &&
  name.split('/').length === 3 &&
  name.split('/').every((segment) => kSegment.test(segment));
const kBase64 = /^[A-Za-z0-9+/]*={0,2}$/;

Parse.Cloud.beforeSave('CloudSave', (request) => {
  claimOwnership(request, false);
  const object = request.object;
  const name = object.get('name');
  if (!isSaveName(name) || name.split('/')[1] !== object.get('owner').id) {
    if (!request.master) refuse('A save is named <folder>/<owner>/<file>.');
  }
  // One save a player, where the game keeps it.
  if (!request.master && name !== rules.saveName(object.get('owner').id)) refuse('A player has one save, the game\'s.');
  if (!object.isNew() && object.dirty('name') && request.original.get('name') !== name)
    refuse('A save keeps its name.');
  // A game that names the revision it read replaces the save only while it is still that one, so that it never writes
  // over another device's copy that it has not seen.
  const revision = request.context?.revision;
  if (revision !== undefined && (object.isNew() || request.original.updatedAt?.toISOString() !== revision)) {
    refuse('The save has changed since it was read.', ParseError.DUPLICATE_VALUE);
  }
  const data = object.get('data');
  if (typeof data !== 'string' || data.length % 4 !== 0 || !kBase64.test(data)) {
    refuse('A save holds its bytes in base64.', ParseError.INVALID_JSON);
  }
  object.set('size', Buffer.from(data, 'base64').length);
  if (object.get('size') > rules.kMostSaveBytes) refuse('A save is too long.');
});

// An entry of a board or of the achievements: a number under a name that it keeps. Gives the number stored before.
function checkEntry(request, nameField, valueField) {
  const object = request.object;
  const value = object.get(valueField);
  const name = object.get(nameField);
  if (typeof value !== 'number' || !Number.isFinite(value))
    refuse(`The ${valueField} is a number.`, ParseError.INVALID_JSON);
  if (typeof name !== 'string' || name === '') refuse(`An entry names its ${nameField}.`);
  if (object.isNew()) return undefined;
  if (request.original.get(nameField) !== name) refuse(`An entry keeps its ${nameField}.`);
  return request.original.get(valueField);
}

// One score a player and board, the best kept, under the player's name.
Parse.Cloud.beforeSave('LeaderboardScore', async (request) => {
  claimOwnership(request, true);
  const object = request.object;
  const before = checkEntry(request, 'board', 'value');
  if (!request.master && !rules.kBoards.has(object.get('board'))) refuse('No such board.');
  if (!rules.isScore(object.get('value'))) {
    refuse('A score is a whole number that a run can make.', ParseError.INVALID_JSON);
  }
  if (before !== undefined) object.set('value', Math.max(object.get('value'), before));
  const owner = request.user ?? (await new Parse.Query(Parse.User).get(object.get('owner').id, { useMasterKey: true }));
  object.set('name', owner.get('username'));
});

// A player's progress on an achievement, from 0 to 100, the highest kept.
Parse.Cloud.beforeSave('AchievementProgress', (request) => {
  claimOwnership(request, false);
  const object = request.object;
  const before = checkEntry(request, 'achievement', 'percent') ?? 0;
  if (!request.master && !rules.kAchievements.has(object.get('achievement'))) refuse('No such achievement.');
  object.set('percent', Math.max(before, Math.min(100, Math.max(0, object.get('percent')))));
});

// The friends of a user, in the order of their ids, after the cursor.
function friendsQuery(user, after) {
  const query = everyoneIsFriend
    ? new Parse.Query(Parse.User).notEqualTo('objectId', user.id)
    : user.relation('friends').query();
  query.ascending('objectId').select('username');
  if (after !== undefined) query.greaterThan('objectId', after);
  return query;
}

function pageLimit(limit) {
  if (limit === undefined) return kPageLimit;
  if (!Number.isInteger(limit) || limit < 1) refuse('The limit is a whole number from 1.', ParseError.INVALID_QUERY);
  return Math.min(limit, kPageLimit);
}

// The friends who keep a record, best score first: the players' records, by the indexed score, among the friends.
// Friends of equal scores come in the order of their records' ids. A page's cursor is how many came before it.
async function friendsByScore(user, limit, after) {
  if (after !== undefined && (typeof after !== 'string' || !/^[0-9]{1,6}$/.test(after))) {
    refuse('The cursor is one from an earlier page.', ParseError.INVALID_QUERY);
  }
  const skip = after === undefined ? 0 : Number(after);
  const records = await new Parse.Query('PlayerRecord')
    .matchesQuery('owner', friendsQuery(user))
    .exists('score')
    .descending('score')
    .addAscending('objectId')
    .include('owner')
    .skip(skip)
    .limit(limit + 1)
    .find({ useMasterKey: true });
  const page = records.slice(0, limit);
  const answer = {
    data: page.map((record) => ({ id: record.get('owner').id, name: record.get('owner').get('username') })),
  };
  if (records.length > limit) answer.after = String(skip + limit);
  return answer;
}

Parse.Cloud.define('friends', async (request) => {
  const user = signedInUser(request);
  const limit = pageLimit(request.params.limit);
  const after = request.params.after;
  const order = request.params.order;
  if (order === 'score') return friendsByScore(user, limit, after);
  if (order !== undefined && order !== 'id') refuse('Friends come by id or by score.', ParseError.INVALID_QUERY);
  if (after !== undefined && (typeof after !== 'string' || !/^[A-Za-z0-9]{1,32}$/.test(after))) {
    refuse('The cursor is one from an earlier page.', ParseError.INVALID_QUERY);
  }
  const found = await friendsQuery(user, after)
    .limit(limit + 1)
    .find({ useMasterKey: true });
  const page = found.slice(0, limit);
  const answer = { data: page.map((friend) => ({ id: friend.id, name: friend.get('username') })) };
  if (found.length > limit) answer.after = page[page.length - 1].id;
  return answer;
});

// A player's friends, up to the cap, in one query.
const allFriends = (user) => friendsQuery(user).limit(kFriendCap).find({ useMasterKey: true });

Parse.Cloud.define('setScore', async (request) => {
  const user = signedInUser(request);
  const score = request.params.score;
  if (!rules.isScore(score)) refuse('A score is a whole number that a run can make.', ParseError.INVALID_JSON);
  const query = new Parse.Query('SocialScore').equalTo('owner', user);
  const entry = (await query.first({ useMasterKey: true })) || new Parse.Object('SocialScore', { owner: user });
  entry.setACL(new Parse.ACL());
  entry.set('value', score);
  await entry.save(null, { useMasterKey: true });
  return { success: true };
});

// The player's score and their friends', highest first; a player who never set one has 0.
Parse.Cloud.define('scores', async (request) => {
  const user = signedInUser(request);
  const players = [user, ...(await allFriends(user))];
  const scores = await new Parse.Query('SocialScore')
    .containedIn(
      'owner',
      players.map((player) => player.toPointer()),
    )
    .limit(players.length)
    .find({ useMasterKey: true });
  const byOwner = new Map(scores.map((entry) => [entry.get('owner').id, entry.get('value')]));
  const data = players.map((player) => ({ score: byOwner.get(player.id) || 0, user: { id: player.id } }));
  data.sort((a, b) => b.score - a.score || (a.user.id < b.user.id ? -1 : 1));
  return { data };
});
