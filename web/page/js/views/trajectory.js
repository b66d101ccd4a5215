// The tuning window's "Dráha": where the muzzle velocity comes from, the pellet (from the
// catalogue or typed), the zero and the air, the range; the table and the drop and energy charts,
// the range card to print, the BC of two measured velocities and which pellet for the gun. The
// settings are Session.notebook.trajectory; the typed texts are kept as typed and read by the core.
"use strict";

const Trajectory = {
    texts: {}, // the fields' texts, by the notebook's keys
    catalogue: null, // the core's "pellet-catalogue" answer
    ownCatalogue: null, // a user's own pellets.csv: {name, bytes}
    result: null,
    fit: null,
    choice: null,
    card: null,
    job: null, // the pellets compared
};

const trajectoryFields = [
    ["pellet_mass_g", "pellet"], ["bc", "pellet"],
    ["zero_m", "conditions"], ["sight_height_mm", "conditions"], ["wind_m_s", "conditions"],
    ["wind_from_hour", "conditions"], ["temperature_C", "conditions"], ["pressure_hPa", "conditions"],
    ["range_from_m", "conditions"], ["range_to_m", "conditions"], ["range_step_m", "conditions"],
    ["click", "conditions"], ["kill_zone_mm", "conditions"],
];

function trajectoryText(key) {
    return Page.plain(Page.text("trajectory", key));
}

// The catalogue call's arguments and files: the user's own file beside the shipped one.
function trajectoryCatalogueArguments() {
    const own = Trajectory.ownCatalogue;
    return own ? [{catalogue: "/in/" + own.name}, {files: {[own.name]: own.bytes}}] : [{}, {}];
}

async function trajectoryLoadCatalogue() {
    const [args, options] = trajectoryCatalogueArguments();
    Trajectory.catalogue = await Page.call("pellet-catalogue", args, options);
    return Trajectory.catalogue;
}

// The texts of the fields not yet typed: the notebook's numbers as the core writes them.
function trajectoryStartTexts() {
    const settings = Session.notebook.trajectory;
    for (const [key] of trajectoryFields.concat([["velocity_m_s"]]))
        if (!(key in Trajectory.texts)) Trajectory.texts[key] = String(settings[key]).replace(".", Core.decimal);
}

function trajectoryInput(key, label) {
    const id = "traj-" + key;
    const input = Page.make("input", {id, type: "text", inputmode: "decimal", value: Trajectory.texts[key]});
    input.addEventListener("input", () => { Trajectory.texts[key] = input.value; trajectoryUpdate(false); });
    input.addEventListener("change", () => trajectoryUpdate(true));
    return Page.make("div", {class: "field"}, Page.make("label", {for: id, text: label}), input);
}

function trajectoryArguments(extra = {}) {
    const [args, options] = trajectoryCatalogueArguments();
    return [Object.assign({notebook: Session.notebook, fields: Trajectory.texts}, args, extra), options];
}

async function trajectoryBuild(section) {
    trajectoryStartTexts();
    const settings = Session.notebook.trajectory;
    const catalogue = (await trajectoryLoadCatalogue()) || {pellets: [], laws: ["G1"]};

    const velocity = Page.make("fieldset", {}, Page.make("legend", {text: trajectoryText("velocityBox")}));
    const sources = [["model", "gunOn"], ["chronograph", "stringOn"], ["typed", "typedOn"]];
    for (const [source, key] of sources) {
        const id = "traj-source-" + source;
        const radio = Page.make("input", {type: "radio", name: "traj-source", id, value: source});
        radio.checked = settings.velocity_source === source;
        radio.addEventListener("change", () => {
            Session.notebook.trajectory.velocity_source = source;
            Session.changed("trajectory");
            trajectoryUpdate(true);
        });
        const row = Page.make("div", {class: "field source"}, Page.make("span", {}, radio, Page.make("label", {for: id, text: trajectoryText(key)})));
        if (source === "model") row.append(Page.make("output", {id: "traj-gun-velocity", "aria-label": trajectoryText("gunVelocity")}));
        if (source === "chronograph") {
            const strings = Page.make("select", {id: "traj-string", "aria-label": trajectoryText("stringOn")});
            strings.addEventListener("change", () => {
                Session.notebook.trajectory.string = Number(strings.value);
                Session.changed("trajectory");
                trajectoryUpdate(true);
            });
            row.append(strings);
        }
        if (source === "typed") {
            const input = trajectoryInput("velocity_m_s", "").querySelector("input");
            input.setAttribute("aria-label", trajectoryText("typedOn"));
            row.append(input);
        }
        velocity.append(row);
    }

    const pellet = Page.make("fieldset", {}, Page.make("legend", {text: trajectoryText("pelletBox")}));
    const box = Page.make("select", {id: "traj-pellet"});
    box.append(Page.make("option", {value: "", text: trajectoryText("typed")}));
    for (const entry of catalogue.pellets) {
        const option = Page.make("option", {value: entry.name, text: entry.label});
        option.selected = entry.name === settings.pellet;
        box.append(option);
    }
    box.addEventListener("change", () => trajectoryPelletChosen(box.value));
    pellet.append(Page.make("div", {class: "field"}, Page.make("label", {for: "traj-pellet", text: trajectoryText("pellet")}), box));
    const own = Page.make("button", {type: "button", id: "traj-own", text: trajectoryText("ownCatalogue"), onclick: trajectoryChooseCatalogue});
    pellet.append(Page.make("div", {class: "buttons"}, own));
    for (const [key, group] of trajectoryFields) if (group === "pellet") pellet.append(trajectoryInput(key, trajectoryText(key)));
    const law = Page.make("select", {id: "traj-law"});
    for (const name of catalogue.laws) {
        const option = Page.make("option", {value: name, text: name});
        option.selected = name === settings.drag_law;
        law.append(option);
    }
    law.addEventListener("change", () => { Session.notebook.trajectory.drag_law = law.value; Session.changed("trajectory"); trajectoryUpdate(true); });
    pellet.append(Page.make("div", {class: "field"}, Page.make("label", {for: "traj-law", text: trajectoryText("law")}), law));

    const fit = Page.make("fieldset", {}, Page.make("legend", {text: trajectoryText("fitBc")}));
    for (const key of ["nearDistance", "nearVelocity", "farDistance", "farVelocity"]) {
        if (!(key in Trajectory.texts)) Trajectory.texts[key] = "";
        const id = "traj-" + key;
        const input = Page.make("input", {id, type: "text", inputmode: "decimal", value: Trajectory.texts[key]});
        input.addEventListener("input", () => (Trajectory.texts[key] = input.value));
        fit.append(Page.make("div", {class: "field"}, Page.make("label", {for: id, text: trajectoryText(key)}), input));
    }
    fit.append(Page.make("div", {class: "buttons"}, Page.make("button", {type: "button", id: "traj-fit", text: trajectoryText("fitBc"), onclick: trajectoryFitBc})),
               Page.make("div", {id: "traj-fit-result"}));

    const conditions = Page.make("fieldset", {}, Page.make("legend", {text: trajectoryText("conditionsBox")}));
    for (const [key, group] of trajectoryFields) if (group === "conditions") conditions.append(trajectoryInput(key, trajectoryText(key)));
    const unit = Page.make("select", {id: "traj-click-unit", "aria-label": trajectoryText("clickUnit")});
    for (const name of catalogue.clickUnits) {
        const option = Page.make("option", {value: name, text: name});
        option.selected = name === settings.click_unit;
        unit.append(option);
    }
    unit.addEventListener("change", () => { Session.notebook.trajectory.click_unit = unit.value; Session.changed("trajectory"); });
    conditions.querySelector("#traj-click").after(unit);

    const status = Page.make("p", {id: "traj-status", role: "status"});
    const job = TuningJob.of(Trajectory, {id: "traj", label: trajectoryText("computing"), stop: trajectoryText("stop"),
                                          onRunning: (running) => (status.textContent = running ? trajectoryText("computing") : "")});
    if (job.running) status.textContent = trajectoryText("computing");
    const actions = Page.make("div", {class: "buttons"},
        Page.make("button", {type: "button", id: "traj-card", text: trajectoryText("rangeCard"), onclick: trajectoryRangeCard}),
        Page.make("button", {type: "button", id: "traj-compare", text: trajectoryText("comparePellets"), onclick: trajectoryComparePellets}),
        job.element);

    const chart = (id, key, title) => Page.make("figure", {class: "traj-chart"},
        Page.make("figcaption", {text: trajectoryText(title)}), Page.make("canvas", {id, width: 380, height: 260}),
        Page.make("p", {class: "traj-legend", id: id + "-legend"}));
    const charts = Page.make("div", {class: "traj-charts"}, chart("traj-drop", "dropChart", "height"), chart("traj-energy", "energyChart", "energy"));
    const table = Page.table([], {id: "traj-table", class: "cells", "aria-label": trajectoryText("table")});
    const choice = Page.make("div", {id: "traj-choice", class: "wide-table"});
    const card = Page.make("div", {id: "traj-card-view"});

    section.append(Session.bar(), Page.make("div", {class: "trajectory"},
        Page.make("div", {class: "traj-left"}, velocity, pellet, fit, conditions, actions, status),
        Page.make("div", {class: "traj-right"}, charts, table, choice, card)));
    Trajectory.drop = new Chart(section.querySelector("#traj-drop"), {label: trajectoryText("dropChart")});
    Trajectory.energy = new Chart(section.querySelector("#traj-energy"), {label: trajectoryText("energyChart")});
    if (Trajectory.fit) trajectoryShowFit();
    if (Trajectory.choice) trajectoryShowChoice();
    if (Trajectory.card) trajectoryShowCard();
    await trajectoryUpdate(false);
}

// Redraws from the fields; tell: a problem is shown in the message box (else the view waits).
async function trajectoryUpdate(tell) {
    const [args, options] = trajectoryArguments();
    const result = await Page.call("trajectory", args, options);
    if (!result) return;
    trajectoryShowStrings(result.strings);
    if (result.message) {
        if (tell) {
            await Page.showMessage(result.message);
            const field = result.field && document.getElementById("traj-" + result.field);
            if (field) field.focus();
        }
        return;
    }
    Session.notebook.trajectory = result.trajectory;
    Trajectory.result = result;
    const gunVelocity = document.getElementById("traj-gun-velocity");
    if (gunVelocity) gunVelocity.textContent = result.trajectory.velocity_source === "model" ? result.velocity : "";
    document.getElementById("traj-table").replaceWith(
        Page.table(result.rows, {id: "traj-table", class: "cells", "aria-label": trajectoryText("table")}));
    const distance = trajectoryText("distance");
    // The grey lines, named as the tab's charts name them.
    document.getElementById("traj-drop-legend").textContent = "— " + result.sightLabel;
    document.getElementById("traj-energy-legend").textContent = "— " + result.limitLabel;
    await Trajectory.drop.setSeries([{...result.sightLine, colour: "#808080"}, {...result.zeroLine, colour: "#808080"},
                                     {...result.drop, colour: "#ff0000"}], {x: distance});
    await Trajectory.energy.setSeries([{...result.limitLine, colour: "#808080"}, {...result.energy, colour: "#0000ff"}], {x: distance});
}

function trajectoryShowStrings(names) {
    const box = document.getElementById("traj-string");
    if (!box || box.options.length === names.length) return;
    box.replaceChildren(...names.map((name, i) => Page.make("option", {value: String(i), text: name})));
    box.value = String(Session.notebook.trajectory.string);
}

async function trajectoryPelletChosen(name) {
    const settings = Session.notebook.trajectory;
    settings.pellet = name;
    const entry = Trajectory.catalogue.pellets.find((pellet) => pellet.name === name);
    if (entry) {
        // As the tab: the pellet's mass, and its BC with its law where the catalogue has one.
        Trajectory.texts.pellet_mass_g = entry.massField;
        document.getElementById("traj-pellet_mass_g").value = entry.massField;
        if (entry.bc) {
            Trajectory.texts.bc = entry.bc;
            document.getElementById("traj-bc").value = entry.bc;
            settings.drag_law = entry.law;
            document.getElementById("traj-law").value = entry.law;
        }
    }
    Session.changed("trajectory");
    await trajectoryUpdate(true);
}

async function trajectoryChooseCatalogue() {
    const file = await Page.chooseFile(".csv");
    if (!file) return;
    Trajectory.ownCatalogue = file;
    const catalogue = await trajectoryLoadCatalogue();
    if (catalogue && catalogue.problems.length) await Page.showMessage(catalogue.problems.join("\n"));
    const view = Page.views.find((v) => v.key === "trajectory");
    view.section.replaceChildren();
    await trajectoryBuild(view.section);
}

async function trajectoryFitBc() {
    const t = Trajectory.texts;
    const [args] = trajectoryArguments({near: {distance: t.nearDistance, velocity: t.nearVelocity},
                                        far: {distance: t.farDistance, velocity: t.farVelocity}});
    const result = await Page.call("bc-fit", args);
    if (!result) return;
    Trajectory.fit = result;
    Trajectory.texts.bc = result.bc;
    document.getElementById("traj-bc").value = result.bc;
    trajectoryShowFit();
    await trajectoryUpdate(true);
}

function trajectoryShowFit() {
    const table = Page.table(Trajectory.fit.rows, {class: "cells", "aria-label": trajectoryText("fitTable")});
    document.getElementById("traj-fit-result").replaceChildren(Page.make("p", {id: "traj-fit-line", text: Trajectory.fit.line}), table);
}

async function trajectoryComparePellets() {
    const [args, options] = trajectoryArguments();
    const result = await Trajectory.job.run("pellet-choice", args, options);
    if (!result) return;
    Trajectory.choice = result;
    trajectoryShowChoice();
}

function trajectoryShowChoice() {
    // A row picked is the pellet flown, as in the tab.
    const table = Page.table(Trajectory.choice.rows, {id: "traj-choice-table", class: "cells", "aria-label": trajectoryText("pelletTable")},
                             {onRow: (i) => {
                                 const name = Trajectory.choice.pellets[i];
                                 document.getElementById("traj-pellet").value = name;
                                 trajectoryPelletChosen(name);
                             }});
    document.getElementById("traj-choice").replaceChildren(
        Page.make("h3", {text: trajectoryText("pelletTable")}), Page.make("p", {text: Trajectory.choice.heading}), table);
}

async function trajectoryRangeCard() {
    const [args, options] = trajectoryArguments();
    const result = await Page.call("range-card", args, options);
    if (!result) return;
    Trajectory.card = result;
    trajectoryShowCard();
}

// The card as the printed page lays it out (report.js); "Tisk…" prints it alone.
function trajectoryShowCard() {
    const card = Page.make("article", {id: "range-card", class: "range-card"});
    Report.fill(card, Trajectory.card.document, []);
    const buttons = Page.make("div", {class: "buttons"},
        Page.make("button", {type: "button", id: "traj-print", text: trajectoryText("print"), onclick: async () => {
            await Report.layOut(Trajectory.card.document);
            window.print();
        }}),
        Page.make("button", {type: "button", id: "traj-card-csv", text: trajectoryText("saveCsv"),
                             onclick: () => Page.download("range-card.csv", new TextEncoder().encode(Trajectory.card.csv))}));
    document.getElementById("traj-card-view").replaceChildren(buttons, card);
}

// A notebook opened brings its own settings; the gun and the limit redraw the flight.
Session.onChange((part) => {
    const view = Page.views.find((v) => v.key === "trajectory");
    if (!view || !view.section) return;
    if (part === "all") {
        Object.assign(Trajectory, {texts: {}, result: null, fit: null, choice: null, card: null});
        view.section.replaceChildren();
        trajectoryBuild(view.section);
    } else if (part === "gun" || part === "limit") {
        trajectoryUpdate(false);
    }
});

Page.addView({key: "trajectory", title: () => trajectoryText("title"), build: trajectoryBuild});
