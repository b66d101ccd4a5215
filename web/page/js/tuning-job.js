// A long job of a view (a sweep, a map, a search, a fit, a string): it runs in the core's own worker
// with a progress bar and "Zastavit" beside it, so that the page stays responsive; a new run of the
// same job stops the one before, as the desktop's tabs do.
"use strict";

class TuningJob {
    // options: {id: the controls' ids' start ("ID-progress", "ID-stop"), label: the bar's
    // accessible name, stop: the button's text, stopName: its accessible name, keepStop: when idle
    // the button stays (disabled), else it goes with the bar, disables: the view's buttons that
    // wait while it runs, onRunning(running): the view's other controls follow}.
    constructor(options = {}) {
        this.options = options;
        this.running = false;
        this.runs = 0; // the newest run's number: an older one ending leaves the bar to it
        this.build(options);
    }

    // holder's job (a view's state), kept when the view is built again (a run goes on across a
    // change of language): its controls made anew in the page's language of now.
    static of(holder, options = {}) {
        if (holder.job) holder.job.build(options);
        else holder.job = new TuningJob(options);
        return holder.job;
    }

    build(options = this.options) {
        this.options = options;
        const o = options, id = (end) => (o.id ? {id: o.id + "-" + end} : {});
        this.progress = Page.make("progress", {...id("progress"), max: "1", value: "0",
                                               "aria-label": o.label || Page.text("tuning", "progress")});
        this.stopButton = Page.make("button", {...id("stop"), type: "button", class: "stop",
                                               text: Page.plain(o.stop || Page.text("stop", "stop")),
                                               ...(o.stopName ? {"aria-label": o.stopName} : {})});
        this.stopButton.addEventListener("click", () => this.stop());
        this.element = Page.make("div", {class: "job"}, this.progress, this.stopButton);
        this.show();
        return this.element;
    }

    show() {
        this.element.hidden = !this.running && !this.options.keepStop;
        this.progress.hidden = !this.running;
        this.stopButton.disabled = !this.running;
        for (const button of this.options.disables || []) button.disabled = this.running;
    }

    // Shows whether it runs, and lets the view's own controls follow.
    shown(running) {
        this.running = running;
        this.show();
        if (this.options.onRunning) this.options.onRunning(running);
    }

    // The command's result, or null when it was stopped or refused (its message shown).
    async run(command, args, options = {}) {
        if (this.running) this.stop();
        const run = ++this.runs;
        this.progress.removeAttribute("value"); // moving to and fro until the core tells how far
        this.shown(true);
        try {
            return await Page.call(command, args, {...options, long: true, onProgress: (done, total) => {
                if (run === this.runs && total > 0) this.progress.value = done / total;
            }});
        } finally {
            if (run === this.runs) this.shown(false);
        }
    }

    stop() {
        if (this.running) Core.stop();
    }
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
