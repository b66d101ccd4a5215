// The tuning session: a notebook in the desktop's format (docs/notebook.md), as the core reads and
// writes it. Each tuning view keeps its settings and results in its own part of Session.notebook
// (the sweep in "sweep", the trajectory in "trajectory", ...) and every tuning command takes the
// notebook whole, so that a notebook saved by the page opens in the desktop and back.
"use strict";

const Session = {
    notebook: null,
    fileName: "",
    modified: false,
    listeners: [],

    async start() {
        if (!this.notebook) this.notebook = (await Core.call("new-notebook")).notebook;
    },

    // The gun of the tuning views, as the tuning window's "Převzít" takes it from the calculation
    // window: {name, fields: {CalibreMm: TEXT, ...}}.
    gun() {
        return this.notebook.gun;
    },

    // Whether a gun was taken over (a new session's has no texts).
    hasGun() {
        return Object.values(this.notebook.gun.fields).some((text) => text !== "");
    },

    // Puts the calculation view's name and sixteen texts (keys: the fields' keys) in the session.
    takeGun(name, texts, keys) {
        const fields = {};
        keys.forEach((key, i) => (fields[key] = texts[i]));
        this.notebook.gun = {name, fields};
        this.changed("gun");
    },

    // Tells every view that part ("gun", "sweep", ..., or "all" for a notebook opened) changed.
    changed(part) {
        this.modified = true;
        for (const listener of this.listeners) listener(part);
    },

    onChange(listener) {
        this.listeners.push(listener);
    },

    // The bar above every tuning view: "Převzít", which takes the calculation view's gun, and
    // the tuning window's hint until a gun is taken over.
    bar() {
        const take = Page.make("button", {type: "button", class: "take-gun", text: Page.text("session", "take").replace("&", ""),
                                          title: Page.text("session", "takeHint")});
        take.addEventListener("click", () => this.takeGun(Calculation.name, Calculation.fields, Calculation.keys));
        const hint = Page.make("span", {class: "no-gun", role: "status", text: Page.text("session", "noGun")});
        const showHint = () => (hint.hidden = this.hasGun());
        showHint();
        this.onChange(showHint);
        return Page.make("div", {class: "session-bar"}, take, hint);
    },
};
