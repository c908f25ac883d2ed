'use strict';
// The game's server: Parse Server over PostgreSQL, configured from the environment alone.
//
//   VELLORA_APP_ID        the application id that the game sends (settings.json's appId)
//   VELLORA_MASTER_KEY    the server's key, for the operator's tools; never given to the game
//   VELLORA_DATABASE_URI  postgres://user:password@host:port/database
//   VELLORA_HOST, VELLORA_PORT   where it listens (127.0.0.1 and 1337 unless set)
//   VELLORA_PUBLIC_URL    the address that players use when a proxy stands in front (http://host:port/parse unless set)
//   VELLORA_EVERYONE_IS_FRIEND=1  every account is every other's friend
//   VELLORA_LOG_LEVEL     error, warn (the default), info or verbose
//   VELLORA_SIGN_INS_PER_MINUTE   sign-ins, and sign-ups, that one address may try in a minute (30 unless set)
//   VELLORA_EVENTS_PER_MINUTE     analytics events that one address may send in a minute (300 unless set)
//   VELLORA_LOCKOUT_TRIES, VELLORA_LOCKOUT_MINUTES  wrong passwords in a row that lock an account, and for how long
//                                 (10 and 1 unless set)
//   VELLORA_BOARDS        the boards that players may write (high_score,QX_01,QX_02,QX_03 unless set)
//   VELLORA_TRUSTED_PROXIES  the addresses of the proxies or balancers in front, comma-separated: the address that
//                         they pass in X-Forwarded-For is then the player's, for the limits of an address
//   VELLORA_TLS_CERT, VELLORA_TLS_KEY   PEM files of the certificate (with its chain) and its key: then it speaks https
//                         alone, so that no password or session crosses the network in the clear

const fs = require('node:fs');
const https = require('node:https');
const path = require('node:path');
const express = require('express');
const { ParseServer } = require('parse-server');
const Config = require('parse-server/lib/Config');
const { definitions, unique } = require('./schema');
const { guard, rateLimits } = require('./guard');
const rules = require('./rules');

function setting(name, fallback) {
  const value = process.env[name] || fallback;
  if (!value) {
    console.error(`${name} is not set.`);
    process.exit(2);
  }
  return value;
}

const appId = setting('VELLORA_APP_ID');
const masterKey = setting('VELLORA_MASTER_KEY');
const databaseURI = setting('VELLORA_DATABASE_URI');
const host = setting('VELLORA_HOST', '127.0.0.1');
const port = Number(setting('VELLORA_PORT', '1337'));
const mountPath = '/parse';
const tls = tlsFiles();
const serverURL = `${tls ? 'https' : 'http'}://${host.includes(':') ? `[${host}]` : host}:${port}${mountPath}`;

// Both files or neither; read once at the start, so that a key that cannot be read stops the server at once.
function tlsFiles() {
  const [cert, key] = [process.env.VELLORA_TLS_CERT, process.env.VELLORA_TLS_KEY];
  if (!cert && !key) return null;
  if (!cert || !key) {
    console.error('VELLORA_TLS_CERT and VELLORA_TLS_KEY go together.');
    process.exit(2);
  }
  try {
    return { cert: fs.readFileSync(cert), key: fs.readFileSync(key), minVersion: 'TLSv1.2' };
  } catch (error) {
    console.error(`The certificate or its key cannot be read: ${error.message}`);
    process.exit(2);
  }
}

function count(name, fallback) {
  const value = Number(process.env[name] || fallback);
  if (!Number.isInteger(value) || value < 1) {
    console.error(`${name} is a whole number from 1.`);
    process.exit(2);
  }
  return value;
}
const signInsPerMinute = count('VELLORA_SIGN_INS_PER_MINUTE', 30);
const eventsPerMinute = count('VELLORA_EVENTS_PER_MINUTE', 300);
const lockoutTries = count('VELLORA_LOCKOUT_TRIES', 10);
const lockoutMinutes = count('VELLORA_LOCKOUT_MINUTES', 1);
const trustedProxies = (process.env.VELLORA_TRUSTED_PROXIES || '')
  .split(',')
  .map((address) => address.trim())
  .filter(Boolean);

if (masterKey.length < 16) {
  console.error('VELLORA_MASTER_KEY is too short to be a key.');
  process.exit(2);
}

// Saves are objects that only their owner reads: the server keeps no files, so none can ever be public.
class NoFiles {
  createFile() {
    return Promise.reject(new Error('This server keeps no files.'));
  }
  deleteFile() {
    return Promise.resolve();
  }
  getFileData() {
    return Promise.reject(new Error('This server keeps no files.'));
  }
  getFileLocation(config, filename) {
    return `${config.mount}/files/${config.applicationId}/${encodeURIComponent(filename)}`;
  }
}

async function ensureUniqueness() {
  const database = Config.get(appId).database.adapter;
  for (const [className, fields] of unique) {
    await database.ensureUniqueness(className, null, fields);
  }
}

// Accounts made before names were compared as the server compares them now get their key; of two whose names are now
// one, the older keeps it, and both go on signing in.
async function keyOldNames() {
  const Parse = global.Parse;
  for (;;) {
    const old = await new Parse.Query(Parse.User)
      .doesNotExist('nameKey')
      .ascending('createdAt')
      .limit(1000)
      .find({ useMasterKey: true });
    let keyed = 0;
    for (const user of old) {
      const key = rules.nameKey(user.get('username'));
      const taken = await new Parse.Query(Parse.User).equalTo('nameKey', key).first({ useMasterKey: true });
      if (taken) continue;
      user.set('nameKey', key);
      await user.save(null, { useMasterKey: true }).then(() => ++keyed, () => undefined);
    }
    if (old.length < 1000 || keyed === 0) return;
  }
}

async function main() {
  const server = new ParseServer({
    appId,
    masterKey,
    databaseURI,
    databaseOptions: { allowPublicExplain: false },
    filesAdapter: new NoFiles(),
    serverURL,
    publicServerURL: process.env.VELLORA_PUBLIC_URL || serverURL,
    mountPath,
    cloud: path.join(__dirname, 'cloud', 'main.js'),
    schema: { definitions, lockSchemas: true, strict: true },
    allowClientClassCreation: false,
    enforcePrivateUsers: true,
    enableAnonymousUsers: false,
    enableInsecureAuthAdapters: false,
    fileUpload: { enableForPublic: false, enableForAnonymousUser: false, enableForAuthenticatedUser: false },
    maxLimit: 1000,
    maxUploadSize: '8mb',
    logsFolder: null,
    logLevel: process.env.VELLORA_LOG_LEVEL || 'warn',
    mountGraphQL: false,
    mountPlayground: false,
    startLiveQueryServer: false,
    enableSanitizedErrorResponse: true,
    encodeParseObjectInCloudFunction: true,
    rateLimit: rateLimits(signInsPerMinute),
    trustProxy: trustedProxies,
    // A stranger who guesses locks the account for a minute at a time, not its player for longer.
    accountLockout: { duration: lockoutMinutes, threshold: lockoutTries, unlockOnPasswordReset: false },
    passwordPolicy: {
      validatorCallback: (password) => rules.passwordRefusal(password) === null,
      validationError: rules.passwordRefusal(''),
    },
  });
  await server.start();
  await ensureUniqueness();

  const app = express();
  app.disable('x-powered-by');
  app.set('trust proxy', trustedProxies);
  guard(app, {
    mountPath,
    appId,
    maxUploadSize: '8mb',
    database: () => Config.get(appId).database.adapter,
    eventsPerMinute,
  });
  app.use(mountPath, server.app);
  const listening = () => {
    console.log(`Serving ${appId} at ${serverURL}`);
    keyOldNames().catch((error) => console.error(`The names of older accounts are not keyed: ${error.message}`));
  };
  const listener = tls ? https.createServer(tls, app).listen(port, host, listening) : app.listen(port, host, listening);
  listener.on('error', (error) => {
    console.error(`Cannot listen at ${host}:${port}: ${error.message}`);
    process.exit(1);
  });

  const stop = () => {
    listener.close();
    server.handleShutdown().finally(() => process.exit(0));
  };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

main().catch((error) => {
  console.error(`The server did not start: ${error.message || error}`);
  process.exit(1);
});
