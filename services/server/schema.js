'use strict';
// The classes of the game's cloud, with their class-level permissions. The server applies them at every start and then
// locks the schema: clients create no class and add no field.

const signedIn = { requiresAuthentication: true };
const nobody = {};
const ownerOnly = { pointerFields: ['owner'] };

function permissions(read, create, write) {
  return { get: read, find: read, count: read, create, update: write, delete: nobody, addField: nobody };
}

// Objects that every signed-in player reads and only their owner writes (the object's ACL says who owns it).
const sharedByOwner = permissions(signedIn, signedIn, signedIn);
// Objects that nobody but their owner sees, not even as a count.
const privateToOwner = permissions(ownerOnly, signedIn, ownerOnly);
// Objects that only the server, with its master key, reads or writes.
const serverOnly = permissions(nobody, nobody, nobody);

const owner = { type: 'Pointer', targetClass: '_User', required: true };

const definitions = [
  {
    className: '_User',
    // A player signs up, and reads, changes or deletes only their own account: each account's ACL is private. Names
    // reach friends through the functions.
    // nameKey: the name as uniqueness compares it, which only the server sees.
    fields: { friends: { type: 'Relation', targetClass: '_User' }, nameKey: { type: 'String' } },
    classLevelPermissions: {
      ...permissions(signedIn, { '*': true }, signedIn),
      delete: signedIn,
      protectedFields: { '*': ['email', 'authData', 'nameKey'] },
    },
  },
  {
    className: '_Role',
    classLevelPermissions: serverOnly,
  },
  {
    className: '_Installation',
    classLevelPermissions: serverOnly,
  },
  {
    className: 'PlayerRecord',
    fields: {
      owner,
      data: { type: 'Object', required: true },
      fbId: { type: 'String' },
      score: { type: 'Number' },
    },
    indexes: { fbId_1: { fbId: 1 }, score_1: { score: 1 } },
    classLevelPermissions: sharedByOwner,
  },
  {
    className: 'CloudSave',
    fields: {
      owner,
      name: { type: 'String', required: true },
      data: { type: 'String', required: true },
      size: { type: 'Number' },
    },
    classLevelPermissions: privateToOwner,
  },
  {
    className: 'LeaderboardScore',
    fields: {
      owner,
      board: { type: 'String', required: true },
      value: { type: 'Number', required: true },
      name: { type: 'String' },
    },
    indexes: { board_1_value_1: { board: 1, value: 1 } },
    classLevelPermissions: sharedByOwner,
  },
  {
    className: 'AchievementProgress',
    fields: {
      owner,
      achievement: { type: 'String', required: true },
      percent: { type: 'Number', required: true },
    },
    classLevelPermissions: privateToOwner,
  },
  {
    className: 'SocialScore',
    fields: { owner, value: { type: 'Number', required: true } },
    indexes: { value_1: { value: 1 } },
    classLevelPermissions: serverOnly,
  },
  {
    className: 'AnalyticsEvent',
    fields: {
      name: { type: 'String', required: true },
      dimensions: { type: 'Object' },
    },
    classLevelPermissions: serverOnly,
  },
];

// Each owner has one object of a class for each value of the other fields; the database refuses a second.
const unique = [
  ['_User', ['nameKey']],
  ['PlayerRecord', ['owner']],
  ['CloudSave', ['name']],
  ['LeaderboardScore', ['owner', 'board']],
  ['AchievementProgress', ['owner', 'achievement']],
  ['SocialScore', ['owner']],
];

module.exports = { definitions, unique };
