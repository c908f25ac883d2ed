// Runs the glTF validator over every model under a folder; prints each error and warning, and fails on any.
//   node validate_models.js FOLDER
'use strict';
const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

function modelsIn(folder) {
  return fs.readdirSync(folder, {withFileTypes: true}).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) return modelsIn(file);
    return /\.(gltf|glb)$/.test(entry.name) ? [file] : [];
  });
}

async function validate(file) {
  const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
    uri: path.basename(file),
    maxIssues: 0,
    externalResourceFunction: (uri) =>
      fs.promises.readFile(path.join(path.dirname(file), decodeURIComponent(uri))).then((bytes) => new Uint8Array(bytes)),
  });
  const faults = report.issues.messages.filter((issue) => issue.severity <= 1);
  for (const issue of faults) {
    const kind = issue.severity === 0 ? 'error' : 'warning';
    console.log(`${file}: ${kind} ${issue.code} at ${issue.pointer || '/'}: ${issue.message}`);
  }
  return faults.length;
}

async function main() {
  const models = modelsIn(process.argv[2]);
  if (models.length === 0) throw new Error(`no models under ${process.argv[2]}`);
  let faults = 0;
  for (const model of models) faults += await validate(model);
  console.log(`${models.length} models, ${faults} errors and warnings`);
  process.exitCode = faults === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
