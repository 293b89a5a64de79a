// The headless game under node: it sees the process's environment (ZOG_HOME and the rest),
// as the native program does, where emscripten would give it a fixed one of its own; and
// its wasm is read from beside this file (node's own fetch takes no file paths).
Module['wasmBinary'] = require('fs').readFileSync(require('path').join(__dirname, 'zog-node.wasm'));
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (var name in process.env) ENV[name] = process.env[name];
});
