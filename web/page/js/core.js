// The page's one way into the core: Core.call(command, arguments, options) answers with the
// core's result, or throws a CoreRefusal holding the message the desktop would show. Two
// workers: one for the quick commands, and one for a long job that "Stop" ends (the engine runs
// on one thread, so a job is stopped by ending its worker; a new one starts for the next job).
"use strict";

class CoreRefusal extends Error {
    constructor(message, answer) {
        super(message);
        this.answer = answer;
    }
}

class CoreStopped extends Error {}

class CoreWorker {
    constructor() {
        const blob = new Blob([self.FerolkaCoreSource], {type: "text/javascript"});
        this.url = URL.createObjectURL(blob);
        this.worker = new Worker(this.url);
        this.pending = new Map();
        this.nextId = 1;
        this.onProgress = null;
        this.worker.onmessage = (event) => {
            const {id, answer, files, progress} = event.data;
            if (progress) {
                if (this.onProgress) this.onProgress(progress.done, progress.total);
                return;
            }
            const waiting = this.pending.get(id);
            this.pending.delete(id);
            waiting.resolve({answer, files});
        };
    }

    request(command, args, files) {
        const id = this.nextId++;
        return new Promise((resolve, reject) => {
            this.pending.set(id, {resolve, reject});
            this.worker.postMessage({id, command, language: Core.language, decimal: Core.decimal, arguments: args, files});
        });
    }

    end() {
        this.worker.terminate();
        URL.revokeObjectURL(this.url);
        for (const waiting of this.pending.values()) waiting.reject(new CoreStopped("stopped"));
        this.pending.clear();
    }
}

const Core = {
    language: "cs",
    decimal: ",",
    quick: null,
    job: null,
    lastMilliseconds: 0,

    // options: {files: {name: Uint8Array}, long: true for a job that may be stopped, onProgress}.
    // Resolves to the result with its files ({path: Uint8Array}) as result.files.
    async call(command, args = {}, options = {}) {
        let worker;
        if (options.long) {
            if (!this.job) this.job = new CoreWorker();
            worker = this.job;
            worker.onProgress = options.onProgress || null;
        } else {
            if (!this.quick) this.quick = new CoreWorker();
            worker = this.quick;
        }
        const {answer, files} = await worker.request(command, args, options.files || {});
        this.lastMilliseconds = answer.milliseconds;
        if (!answer.ok) throw new CoreRefusal(answer.message, answer);
        const result = answer.result;
        if (result && typeof result === "object") result.files = files;
        return result;
    },

    // Ends the running long job: its call rejects with CoreStopped.
    stop() {
        if (this.job) this.job.end();
        this.job = null;
    },
};
