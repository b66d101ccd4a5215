// What every view shares: its registration, the texts from the core, the message box, files
// chosen, dropped and downloaded.
"use strict";

const Page = {
    views: [],
    texts: {},

    // A view: {key, title: () => TEXT, build(section), shown()}; listed in the order registered.
    addView(view) {
        this.views.push(view);
    },

    // The text of key in group, or in the first of groups ([...]) that has it; else key itself.
    text(groups, key) {
        for (const group of [].concat(groups)) {
            const texts = this.texts[group];
            if (texts && key in texts) return texts[key];
        }
        return key;
    },

    // A desktop's text without its keyboard accelerator ("&Od:" is "Od:", "&&" an "&").
    plain(text) {
        return text.replace(/&(.)/g, "$1");
    },

    // Makes box a modal: the page behind it inert, Tab cycling through box's controls, the focus
    // back where it was when the returned function ends it.
    holdFocus(box) {
        const behind = [document.querySelector("header"), document.getElementById("main")];
        behind.forEach((element) => (element.inert = true));
        const returnTo = document.activeElement;
        const buttons = () => Array.from(box.querySelectorAll("input, button"));
        buttons()[0].focus();
        const keepFocus = (event) => {
            if (!box.contains(event.target)) buttons()[0].focus();
        };
        const onKey = (event) => {
            if (event.key !== "Tab") return;
            event.preventDefault();
            const all = buttons();
            const at = all.indexOf(document.activeElement);
            all[(at + (event.shiftKey ? all.length - 1 : 1)) % all.length].focus();
        };
        box.addEventListener("keydown", onKey);
        document.addEventListener("focusin", keepFocus);
        return () => {
            behind.forEach((element) => (element.inert = false));
            box.removeEventListener("keydown", onKey);
            document.removeEventListener("focusin", keepFocus);
            if (returnTo && returnTo.focus) returnTo.focus();
        };
    },

    // Shows the core's message as the desktop's box does, and waits for it to be closed (OK,
    // Enter or Escape).
    showMessage(text) {
        const box = document.getElementById("message");
        document.getElementById("message-text").textContent = text;
        box.hidden = false;
        const ok = document.getElementById("message-ok");
        const release = this.holdFocus(box);
        return new Promise((resolve) => {
            const close = () => {
                box.hidden = true;
                ok.removeEventListener("click", close);
                box.removeEventListener("keydown", onKey);
                release();
                resolve();
            };
            const onKey = (event) => {
                if (event.key === "Escape" || event.key === "Enter") {
                    event.preventDefault();
                    close();
                }
            };
            ok.addEventListener("click", close);
            box.addEventListener("keydown", onKey);
        });
    },

    // Asks text with a button each of answers, as the desktop's question box; resolves to the
    // index of the one chosen (Escape: the last, which cancels).
    ask(text, answers) {
        const question = Page.make("p", {id: "question-text", text});
        const buttons = answers.map((answer) => Page.make("button", {type: "button", text: answer}));
        const box = Page.make("div", {id: "question", class: "dialog", role: "alertdialog", "aria-modal": "true",
                                      "aria-labelledby": "question-text"},
                              question, Page.make("div", {class: "buttons"}, ...buttons));
        document.body.append(box);
        const release = this.holdFocus(box);
        return new Promise((resolve) => {
            const close = (index) => {
                box.remove();
                release();
                resolve(index);
            };
            buttons.forEach((button, i) => button.addEventListener("click", () => close(i)));
            box.addEventListener("keydown", (event) => {
                if (event.key === "Escape") close(answers.length - 1);
            });
        });
    },

    // Runs a core call; a refusal shows its message and gives null.
    async call(command, args, options) {
        try {
            return await Core.call(command, args, options);
        } catch (error) {
            if (error instanceof CoreStopped) return null;
            await this.showMessage(error.message);
            return null;
        }
    },

    // Asks for a file; resolves to {name, bytes} or null.
    async chooseFile(accept) {
        return (await this.chooseFiles(accept, false))[0] || null;
    },

    // Asks for files (one unless multiple); resolves to [{name, bytes}].
    chooseFiles(accept, multiple = true) {
        return new Promise((resolve) => {
            const input = document.createElement("input");
            input.type = "file";
            input.multiple = multiple;
            if (accept) input.accept = accept;
            input.addEventListener("change", async () => resolve(await this.read(input.files)));
            input.click();
        });
    },

    // Calls onFiles([{name, bytes}]) for the files dropped on element (the first alone unless all).
    acceptDrops(element, onFiles, all = false) {
        element.addEventListener("dragover", (event) => event.preventDefault());
        element.addEventListener("drop", async (event) => {
            event.preventDefault();
            const files = Array.from(event.dataTransfer.files).slice(0, all ? undefined : 1);
            if (files.length) onFiles(await this.read(files));
        });
    },

    read(files) {
        return Promise.all(Array.from(files).map(async (file) => ({name: file.name, bytes: new Uint8Array(await file.arrayBuffer())})));
    },

    download(name, bytes) {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([bytes], {type: "application/octet-stream"}));
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    },

    // A table of the core's rows: the first is the header, the others the body. options:
    // {rowHeaders: the first column heads its row, numbers: cells after the first align right,
    // onRow(i): a body row is picked by a click or Enter}.
    table(rows, attributes = {}, options = {}) {
        const table = this.make("table", attributes);
        if (!rows || !rows.length) return table;
        const head = this.make("tr", {}, ...rows[0].map((text) => this.make("th", {scope: "col", text})));
        const cell = (text, i) => i === 0 && options.rowHeaders ? this.make("th", {scope: "row", text})
                                                                 : this.make("td", i && options.numbers ? {class: "number", text} : {text});
        const body = rows.slice(1).map((row, i) => {
            const line = this.make("tr", {}, ...row.map(cell));
            if (options.onRow) {
                line.tabIndex = 0;
                line.addEventListener("click", () => options.onRow(i));
                line.addEventListener("keydown", (event) => { if (event.key === "Enter") options.onRow(i); });
            }
            return line;
        });
        table.append(this.make("thead", {}, head), this.make("tbody", {}, ...body));
        return table;
    },

    // An element with attributes and children.
    make(tag, attributes = {}, ...children) {
        const element = document.createElement(tag);
        for (const [name, value] of Object.entries(attributes)) {
            if (name === "text") element.textContent = value;
            else if (name.startsWith("on")) element.addEventListener(name.slice(2), value);
            else element.setAttribute(name, value);
        }
        for (const child of children) if (child) element.append(child);
        return element;
    },
};
