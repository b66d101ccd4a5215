// The tuning session: a notebook in the desktop's format (docs/notebook.md), as the core reads and
// writes it. Each tuning view keeps its settings and results in its own part of Session.notebook
// (the sweep in "sweep", the trajectory in "trajectory", ...) and every tuning command takes the
// notebook whole, so that a notebook saved by the page opens in the desktop and back. The bar
// above the tuning views is the tuning window's top bar with its "Sešit" menu: the gun, the
// calculation view against it, the legal limit, "Převzít", the notebook opened, saved, printed.
"use strict";

const Session = {
    notebook: null,
    fileName: "", // the notebook opened or saved last ("" before one is)
    modified: false,
    listeners: [],
    bars: [],

    async start() {
        if (!this.notebook) this.notebook = (await Core.call("new-notebook")).notebook;
        this.bars = [];
        this.showTitle();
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

    // "Převzít": the calculation view's name and sixteen texts become the session's gun, converted
    // as "Výpočet" converts them (a text that does not convert shows the calculation's message).
    async takeGun(name, texts) {
        const taken = await Page.call("take-gun", {name, fields: texts});
        if (!taken) return;
        this.notebook.gun = taken.gun;
        this.changed("gun");
    },

    // Tells every view that part ("gun", "sweep", ..., or "all" for a notebook opened) changed.
    changed(part) {
        this.modified = true;
        this.showTitle();
        for (const listener of this.listeners) listener(part);
        this.showBars();
    },

    onChange(listener) {
        this.listeners.push(listener);
    },

    // The tuning window's title with its mark of unsaved changes.
    showTitle() {
        const title = this.fileName ? Page.text("session", "titleNamed").replace("%1", this.fileName)
                                    : Page.text("session", "title");
        document.title = title.replace("[*]", this.modified ? "*" : "");
    },

    // With unsaved changes, asks whether to save them: false when the user cancels or saving fails.
    async mayDrop() {
        if (!this.modified) return true;
        const question = this.fileName ? Page.text("session", "unsavedNamed").replace("%1", this.fileName)
                                       : Page.text("session", "unsaved");
        const answer = await Page.ask(question, [Page.text("session", "saveAnswer"), Page.text("session", "dontSave"),
                                                 Page.text("session", "cancel")]);
        if (answer === 0) return this.save();
        return answer === 1;
    },

    // "Otevřít sešit…" and a notebook dropped: read whole by the desktop's reader before anything
    // changes; its gun goes into the calculation view's fields, as the desktop's opening does.
    async open(file) {
        if (!(await this.mayDrop())) return;
        const opened = await Page.call("open-notebook", {path: "/in/" + file.name, name: file.name},
                                       {files: {[file.name]: file.bytes}});
        if (!opened) return;
        this.notebook = opened.notebook;
        this.fileName = file.name;
        calculationShowGun(opened.name, opened.fields);
        this.changed("all");
        this.modified = false;
        this.showTitle();
    },

    async chooseAndOpen() {
        const file = await Page.chooseFile(".ferolka");
        if (file) await this.open(file);
    },

    // "Uložit sešit": downloaded under the name it was opened or saved with; before one, as "Uložit
    // sešit jako…".
    async save() {
        return this.fileName ? this.write(this.fileName) : this.saveAs();
    },

    async saveAs() {
        const proposed = this.fileName || Page.text("session", "untitled") + ".ferolka";
        let name = window.prompt(Page.text("session", "saveAs"), proposed);
        if (!name || !name.trim()) return false;
        name = name.trim();
        if (!name.toLowerCase().endsWith(".ferolka")) name += ".ferolka";
        return this.write(name);
    },

    async write(name) {
        const path = "/out/notebook.ferolka";
        const saved = await Page.call("save-notebook", {notebook: this.notebook, path});
        if (!saved) return false;
        Page.download(name, saved.files[path]);
        this.fileName = name;
        this.modified = false;
        this.showTitle();
        return true;
    },

    // "Tisk…": the notebook's report, as the desktop prints it, through the browser's print.
    async print() {
        if (await Report.prepare(this.notebook)) window.print();
    },

    // The bar above every tuning view; each view puts one in its section.
    bar() {
        const text = (key) => Page.text("session", key);
        const id = "session-limit-" + this.bars.length;
        const gun = Page.make("output", {class: "session-gun", "aria-label": text("gunName")});
        const limit = Page.make("select", {id, class: "session-limit", "aria-label": text("limitName")});
        limit.addEventListener("change", () => {
            this.notebook.limit_J = Number(limit.value);
            this.changed("limit");
        });
        const ceiling = Page.make("output", {class: "session-ceiling", "aria-label": text("ceilingName")});
        const comparison = Page.make("output", {class: "session-comparison", "aria-label": text("comparisonName")});
        const take = Page.make("button", {type: "button", class: "take-gun", text: Page.plain(text("take")),
                                          title: text("takeHint")});
        take.addEventListener("click", () => this.takeGun(Calculation.name, Calculation.fields));
        const button = (key, action) => Page.make("button", {type: "button", class: "session-" + key, text: text(key),
                                                             onclick: () => action.call(this)});
        const notebook = Page.make("div", {class: "session-notebook", role: "group", "aria-label": text("notebook")},
                                   button("open", this.chooseAndOpen), button("save", this.save),
                                   button("saveAs", this.saveAs), button("print", this.print));
        const element = Page.make("div", {class: "session-bar"}, notebook,
                                  Page.make("div", {class: "session-line"}, gun,
                                            Page.make("label", {for: id, text: Page.plain(text("limit"))}), limit,
                                            ceiling),
                                  Page.make("div", {class: "session-line"}, comparison, take));
        const shown = {element, gun, limit, ceiling, comparison};
        this.bars.push(shown);
        // Shown again whenever its view is: the calculation view's fields may have changed meanwhile.
        new IntersectionObserver((entries) => {
            if (entries.some((entry) => entry.isIntersecting)) this.showBar(shown);
        }).observe(element);
        return element;
    },

    showBars() {
        for (const bar of this.bars) if (bar.element.isConnected) this.showBar(bar);
    },

    async showBar(bar) {
        const texts = await Page.call("session-bar", {notebook: this.notebook, name: Calculation.name,
                                                      fields: Calculation.fields});
        if (!texts) return;
        bar.gun.textContent = texts.gun || "";
        bar.gun.title = texts.gun || "";
        bar.comparison.textContent = texts.comparison.text;
        bar.comparison.title = texts.comparison.differences.length ? texts.comparison.differences.join("\n")
                                                                   : texts.comparison.text;
        bar.comparison.classList.toggle("stands-out", texts.comparison.standsOut);
        bar.ceiling.textContent = texts.ceiling;
        bar.limit.replaceChildren(...texts.limits.map((limit) => Page.make("option", {value: String(limit.joules),
                                                                                        text: limit.text})));
        bar.limit.value = String(this.notebook.limit_J);
    },
};

// A notebook dropped anywhere on the page opens, as on the tuning window; other files go on to the
// view they were dropped on.
window.addEventListener("drop", (event) => {
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (!file || !file.name.toLowerCase().endsWith(".ferolka")) return;
    event.preventDefault();
    event.stopPropagation();
    file.arrayBuffer().then((bytes) => Session.open({name: file.name, bytes: new Uint8Array(bytes)}));
}, true);
window.addEventListener("dragover", (event) => event.preventDefault());

// Leaving the page with unsaved changes: the browser asks (in its own words: a page may not
// give its own).
window.addEventListener("beforeunload", (event) => {
    if (!Session.modified) return;
    event.preventDefault();
    event.returnValue = "";
});
