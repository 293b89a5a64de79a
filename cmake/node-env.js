// The headless game under node sees the process's environment (ZOG_HOME and the rest), as
// the native program does; emscripten otherwise gives it a fixed one of its own.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (var name in process.env) ENV[name] = process.env[name];
});
