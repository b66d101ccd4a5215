// The worker around the core: one request at a time, as {id, command, language, arguments,
// files}. The files the page hands (name and bytes) are written under /in before the call; the
// files a command wrote (the answer's "path" or "paths") are read back and handed with the answer.
"use strict";
let corePromise = null;
self.FerolkaProgress = (done, total) => self.postMessage({progress: {done, total}});

function core() {
    if (!corePromise) {
        corePromise = FerolkaCore({print: () => {}, printErr: () => {}}).then((module) => {
            for (const folder of ["/in", "/out"]) module.FS.mkdir(folder);
            return module;
        });
    }
    return corePromise;
}

function readBack(module, result) {
    const paths = [].concat(result && result.path ? [result.path] : [], (result && result.paths) || []);
    const files = {};
    for (const path of paths) {
        files[path] = module.FS.readFile(path);
        module.FS.unlink(path);
    }
    return files;
}

self.onmessage = async (event) => {
    const {id, command, language, decimal, arguments: args, files} = event.data;
    const module = await core();
    for (const [name, bytes] of Object.entries(files || {})) module.FS.writeFile("/in/" + name, bytes);
    const request = JSON.stringify({command, language, decimal, arguments: args || {}});
    const started = performance.now();
    const pointer = module.ccall("ferolka_call", "number", ["string"], [request]);
    const answer = JSON.parse(module.UTF8ToString(pointer));
    module._free(pointer);
    answer.milliseconds = performance.now() - started;
    const out = answer.ok ? readBack(module, answer.result) : {};
    for (const name of Object.keys(files || {})) module.FS.unlink("/in/" + name);
    self.postMessage({id, answer, files: out}, Object.values(out).map((bytes) => bytes.buffer));
};
