// The tuning window's Chronograf tab: chronograph files (chosen or dropped, several at once) read by
// the core into the session's strings, the strings' table with the pellet mass to type, the chosen
// string's figures and shots, and the fit of one or two inputs of the session's gun to the strings
// ("Kalibrovat", "Zastavit"), its values, table and chart, and "Použít", which puts the values into
// the gun and the calculation view's fields. The strings, the fit's inputs and the fit are the
// notebook's ("strings", "chronograph", "fits"); every text and figure is the core's.
"use strict";

const Chronograph = {
    chosen: -1, // the string shown, -1 none
    view: null, // the core's "chrono-view" of the notebook
    job: null, // the fit
};

function chronographText(key) {
    return Page.plain(Page.text("chronograph", key));
}

function chronographTabText(key) {
    return Page.text("chronographTab", key);
}

// The margin around the strings' marks: x by half a shot, y by a tenth of its range.
const chronographPadding = {padding: {x: [0, 0.5], y: [0.1, 0.5]}};

async function chronographBuild(section) {
    section.append(Session.bar());
    const open = Page.make("button", {type: "button", id: "chrono-open", text: chronographText("open"),
                                      "aria-label": chronographText("openName"), onclick: chronographChoose});
    const remove = Page.make("button", {type: "button", id: "chrono-remove", text: chronographText("remove"),
                                        onclick: () => chronographRemove(false)});
    const clear = Page.make("button", {type: "button", id: "chrono-clear", text: chronographText("clear"),
                                       "aria-label": chronographText("clearName"), onclick: () => chronographRemove(true)});
    const strings = Page.make("div", {id: "chrono-strings", class: "chrono-table"});
    const figures = Page.make("div", {id: "chrono-figures", class: "chrono-table", role: "region",
                                      "aria-label": chronographText("figures")});

    const input = Page.make("select", {id: "chrono-input"});
    const second = Page.make("select", {id: "chrono-second"});
    const calibrate = Page.make("button", {type: "button", id: "chrono-calibrate", text: chronographText("calibrate"),
                                           onclick: chronographFit});
    const apply = Page.make("button", {type: "button", id: "chrono-apply", text: chronographText("apply"),
                                       "aria-label": chronographText("applyName"), disabled: "", onclick: chronographApply});
    const job = TuningJob.of(Chronograph, {id: "chrono", label: chronographTabText("working"), stop: chronographText("stop"),
                                           keepStop: true, disables: [calibrate], onRunning: (running) => running && chronographWorking()});
    const fitted = Page.make("output", {id: "chrono-fitted", "aria-label": chronographText("fitted"), "aria-live": "polite"});
    const result = Page.make("div", {id: "chrono-result", class: "chrono-table", role: "region",
                                     "aria-label": chronographText("result")});

    const picture = Page.make("div", {class: "chrono-picture"},
        Page.make("p", {id: "chrono-title", class: "chrono-chart-title"}),
        Page.make("canvas", {id: "chrono-chart", width: 560, height: 300}),
        Page.make("p", {id: "chrono-notes", class: "chrono-notes"}));
    const fitPicture = Page.make("div", {class: "chrono-picture", id: "chrono-fit-picture", hidden: ""},
        Page.make("p", {class: "chrono-chart-title", text: chronographText("result")}),
        Page.make("canvas", {id: "chrono-fit-chart", width: 560, height: 260}),
        Page.make("p", {id: "chrono-fit-legend", class: "chrono-notes"}));

    section.append(Page.make("div", {class: "chronograph"},
        Page.make("div", {class: "chrono-panel"},
            Page.make("div", {class: "buttons"}, open, remove, clear),
            Page.make("p", {class: "chrono-caption", id: "chrono-strings-caption", text: chronographText("strings")}),
            strings, figures,
            Page.make("div", {class: "chrono-form"},
                Page.make("label", {for: "chrono-input", text: chronographText("input")}), input,
                Page.make("label", {for: "chrono-second", text: chronographText("second")}), second),
            Page.make("div", {class: "buttons"}, calibrate, apply, job.element),
            fitted, result),
        Page.make("div", {class: "chrono-pictures"}, picture, fitPicture)));

    Chronograph.chart = new Chart(section.querySelector("#chrono-chart"), {label: chronographText("chart")});
    Chronograph.fitChart = new Chart(section.querySelector("#chrono-fit-chart"), {label: chronographText("result")});
    input.addEventListener("change", () => chronographSetInputs());
    second.addEventListener("change", () => chronographSetInputs());
    Page.acceptDrops(section, chronographOpen, true); // every file dropped, in turn
    if (job.running) chronographWorking(); // a fit goes on across a change of language
    await chronographRefresh();
}

async function chronographChoose() {
    await chronographOpen(await Page.chooseFiles(".csv,.txt,.fit,.xlsx,.xls"));
}

// Each file read by the core into the notebook's strings; one that cannot be read shows the
// desktop's message naming it, and the others are read still.
async function chronographOpen(files) {
    for (const {name, bytes} of files) {
        const result = await Page.call("chrono-open", {notebook: Session.notebook, path: "/in/" + name, name},
                                       {files: {[name]: bytes}});
        if (!result) continue;
        Session.notebook = result.notebook;
        Chronograph.chosen = Session.notebook.strings.length - 1;
        Session.changed("strings");
    }
    await chronographRefresh();
}

async function chronographRemove(all) {
    const strings = Session.notebook.strings;
    if (all) strings.splice(0, strings.length);
    else if (Chronograph.chosen >= 0) strings.splice(Chronograph.chosen, 1);
    Chronograph.chosen = Math.min(Chronograph.chosen, strings.length - 1);
    if (all) Chronograph.chosen = -1;
    Session.changed("strings");
    await chronographRefresh();
}

function chronographSetInputs() {
    const keys = Chronograph.view.inputs.map((input) => input.key);
    const first = document.getElementById("chrono-input").selectedIndex;
    const second = document.getElementById("chrono-second").selectedIndex - 1;
    Session.notebook.chronograph = Object.assign({}, Session.notebook.chronograph,
                                                 {fit_input: keys[first], fit_second: second >= 0 ? keys[second] : null});
    Session.changed("chronograph");
}

async function chronographRefresh() {
    const view = await Page.call("chrono-view", {notebook: Session.notebook});
    if (!view) return;
    Chronograph.view = view;
    if (Chronograph.chosen >= view.strings.length) Chronograph.chosen = view.strings.length - 1;
    chronographShowInputs();
    chronographShowStrings();
    await chronographShowString();
    await chronographShowFit();
}

function chronographShowInputs() {
    const settings = Session.notebook.chronograph || {};
    const input = document.getElementById("chrono-input");
    const second = document.getElementById("chrono-second");
    const labels = Chronograph.view.inputs.map((item) => item.label);
    input.replaceChildren(...labels.map((label) => Page.make("option", {text: label})));
    second.replaceChildren(Page.make("option", {text: "–"}), ...labels.map((label) => Page.make("option", {text: label})));
    const keys = Chronograph.view.inputs.map((item) => item.key);
    input.selectedIndex = Math.max(0, keys.indexOf(settings.fit_input));
    second.selectedIndex = settings.fit_second ? keys.indexOf(settings.fit_second) + 1 : 0;
}

// The strings' table: a row a string, chosen by a click or the arrow keys; its mass typed.
function chronographShowStrings() {
    const view = Chronograph.view;
    const table = Page.make("table", {id: "chrono-strings-table", "aria-label": chronographText("stringsName"),
                                      "aria-describedby": "chrono-strings-caption"});
    const head = Page.make("tr");
    for (const title of view.columns) head.append(Page.make("th", {scope: "col", text: title}));
    const body = Page.make("tbody");
    view.strings.forEach((string, index) => {
        const row = Page.make("tr", {tabindex: index === Math.max(Chronograph.chosen, 0) ? "0" : "-1",
                                     "aria-selected": String(index === Chronograph.chosen)});
        string.cells.forEach((cell, i) => row.append(Page.make(i === 0 ? "th" : "td", i === 0 ? {scope: "row", text: cell} : {text: cell})));
        const mass = Page.make("input", {type: "text", inputmode: "decimal", value: string.mass,
                                         placeholder: chronographTabText("unknown"),
                                         "aria-label": chronographTabText("massName").replace("%1", string.cells[0])});
        mass.addEventListener("change", () => chronographMass(index, mass.value));
        mass.addEventListener("keydown", (event) => event.stopPropagation());
        row.append(Page.make("td", {class: "mass"}, mass));
        row.addEventListener("click", () => chronographPick(index));
        row.addEventListener("keydown", (event) => {
            const next = {ArrowDown: index + 1, ArrowUp: index - 1}[event.key];
            if (next === undefined || next < 0 || next >= view.strings.length) return;
            event.preventDefault();
            chronographPick(next).then(() => document.querySelector("#chrono-strings-table tbody").children[next].focus());
        });
        body.append(row);
    });
    table.append(Page.make("thead", {}, head), body);
    document.getElementById("chrono-strings").replaceChildren(table);
}

// The row chosen marked (the table stays, so that a mass being typed keeps its box).
async function chronographPick(index) {
    if (index === Chronograph.chosen) return;
    Chronograph.chosen = index;
    Array.from(document.querySelectorAll("#chrono-strings-table tbody tr")).forEach((row, i) => {
        row.setAttribute("aria-selected", String(i === index));
        row.tabIndex = i === index ? 0 : -1;
    });
    await chronographShowString();
}

async function chronographMass(index, text) {
    const result = await Page.call("chrono-mass", {notebook: Session.notebook, index, text});
    if (result) {
        Session.notebook = result.notebook;
        Session.changed("strings");
    }
    await chronographRefresh();
}

// The chosen string's figures and its shots with the mean and a band of one SD.
async function chronographShowString() {
    const string = Chronograph.view.strings[Chronograph.chosen];
    const figures = document.getElementById("chrono-figures");
    const title = document.getElementById("chrono-title");
    const notes = document.getElementById("chrono-notes");
    if (!string) {
        figures.replaceChildren();
        title.textContent = "";
        notes.textContent = chronographTabText("hint");
        await Chronograph.chart.setSeries([]);
        return;
    }
    figures.replaceChildren(Page.table(string.figures, {id: "chrono-figures-table"}, {rowHeaders: true}));
    const p = string.picture;
    const shots = p.velocities.map((_, i) => i + 1);
    const level = (value) => ({x: [shots[0], shots[shots.length - 1]], y: [value, value]});
    const series = [
        Object.assign(level(p.meanValue + p.deviation), {colour: "#9bb8e0"}),
        Object.assign(level(p.meanValue - p.deviation), {colour: "#9bb8e0"}),
        Object.assign(level(p.meanValue), {colour: "#000000"}),
        {x: shots, y: p.velocities, colour: "#d00000", marks: true, joined: true},
    ];
    title.textContent = p.title;
    notes.replaceChildren(Page.make("span", {class: "chrono-swatch mean", text: "— " + p.mean}),
                          Page.make("span", {class: "chrono-swatch band", text: "— " + p.band}),
                          Page.make("br"), p.notes.join(" "));
    await Chronograph.chart.setSeries(series, {x: p.x}, chronographPadding);
}

async function chronographShowFit() {
    const fit = Chronograph.view.fit;
    const apply = document.getElementById("chrono-apply");
    const picture = document.getElementById("chrono-fit-picture");
    if (Chronograph.job.running) return;
    document.getElementById("chrono-fitted").textContent = fit ? fit.fitted.join("\n") : "";
    document.getElementById("chrono-result").replaceChildren(fit ? Page.table(fit.table, {id: "chrono-result-table"}, {rowHeaders: true}) : "");
    apply.disabled = !fit;
    picture.hidden = !fit;
    if (!fit) return;
    const c = fit.chart;
    document.getElementById("chrono-fit-legend").replaceChildren(
        Page.make("span", {class: "chrono-swatch measured", text: "● " + c.measuredTitle}),
        Page.make("span", {class: "chrono-swatch predicted", text: "● " + c.predictedTitle}));
    await Chronograph.fitChart.setSeries([{x: c.x, y: c.measured, colour: "#d00000", marks: true, joined: true},
                                          {x: c.x, y: c.predicted, colour: "#0050c0", marks: true, joined: true}],
                                         {x: c.xTitle}, chronographPadding);
}

// While the fit runs, its values, table and picture wait for it.
function chronographWorking() {
    document.getElementById("chrono-apply").disabled = true;
    document.getElementById("chrono-fitted").textContent = chronographTabText("working");
    document.getElementById("chrono-result").replaceChildren();
    document.getElementById("chrono-fit-picture").hidden = true;
}

async function chronographFit() {
    chronographSetInputs();
    const result = await Chronograph.job.run("chrono-fit", {notebook: Session.notebook});
    if (result) {
        Session.notebook = result.notebook;
        Session.changed("fits");
    }
    await chronographRefresh();
}

// The values found into the session's gun and the calculation view's fields.
function chronographApply() {
    const fit = Chronograph.view && Chronograph.view.fit;
    if (!fit) return;
    for (const value of fit.apply) {
        Session.notebook.gun.fields[value.key] = value.text;
        if (Calculation.fields) Calculation.fields[value.field] = value.text;
        const field = document.getElementById("calc-field-" + value.field);
        if (field) field.value = value.text;
    }
    Session.changed("gun");
}

Session.onChange((part) => {
    if (part === "all") {
        Chronograph.chosen = -1;
        if (document.getElementById("chrono-strings")) chronographRefresh();
    }
});

Page.addView({key: "chronograph", title: () => chronographTabText("title"), build: chronographBuild});
