// A long job of a tuning view (a sweep, a map, a search): it runs in the core's own worker with a
// progress bar and "Zastavit" beside it, so that the page stays responsive; a new run of the same
// view stops the one before, as the desktop's tabs do.
"use strict";

class TuningJob {
    constructor() {
        this.running = false;
        this.runs = 0; // the newest run's number: an older one ending leaves the bar to it
        this.progress = Page.make("progress", {max: "1", value: "0", "aria-label": Page.text("tuning", "progress")});
        this.stopButton = Page.make("button", {type: "button", class: "stop", text: Page.text("stop", "stop").replace("&", "")});
        this.stopButton.addEventListener("click", () => this.stop());
        this.element = Page.make("div", {class: "job", hidden: ""}, this.progress, this.stopButton);
    }

    // The command's result, or null when it was stopped or refused (its message shown).
    async run(command, args) {
        if (this.running) this.stop();
        const run = ++this.runs;
        this.running = true;
        this.progress.value = 0;
        this.element.hidden = false;
        try {
            return await Page.call(command, args, {long: true, onProgress: (done, total) => {
                this.progress.max = Math.max(total, 1);
                this.progress.value = done;
            }});
        } finally {
            if (run === this.runs) {
                this.running = false;
                this.element.hidden = true;
            }
        }
    }

    stop() {
        if (this.running) Core.stop();
    }
}

// The accelerator of a desktop's text ("&Od:") is no part of the page's.
function withoutAccelerator(text) {
    return text.replace(/&(.)/g, "$1");
}

// A tuning view follows the session's gun as the desktop's tabs do: at once when it is shown,
// else when it is shown next (gunChanged); a notebook opened drops its typed texts and its answer
// (state's) and builds the view again from the notebook's settings. Gives the view's "shown".
function followGun(key, state, gunChanged, build) {
    Session.onChange(async (part) => {
        const section = document.getElementById("view-" + key);
        if (part === "all") {
            state.texts = null;
            state.answer = null;
            if (!section) return;
            section.replaceChildren();
            await build(section);
        }
        if (part !== "gun" && part !== "all") return;
        if (section && !section.hidden && Session.hasGun()) gunChanged();
        else state.stale = true;
    });
    return () => state.stale && Session.hasGun() && gunChanged();
}
