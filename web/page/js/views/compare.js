// The tuning window's "Porovnání": up to four shots of the session's gun kept in the notebook
// ("kept_shots"), their curves of the chosen history over each other in the desktop's colours, the
// legend and the table side by side. Every text, series and cell comes from the core.
"use strict";

const Compare = {
    x: 0,
    y: 0,
    chosen: -1, // the kept shot whose label the field edits
    listening: false,
};

function compareText(key) {
    return Page.text(["compare-window", "compare"], key);
}

function compareShots() {
    return Session.notebook.kept_shots;
}

async function compareBuild(section) {
    const plain = Page.plain;
    const add = Page.make("button", {type: "button", id: "compare-add", text: plain(compareText("add")), onclick: compareAdd});
    const list = Page.make("select", {id: "compare-shots", size: 4, "aria-label": compareText("shots")});
    list.addEventListener("change", () => {
        Compare.chosen = list.selectedIndex;
        compareShowLabel();
    });
    const label = Page.make("input", {id: "compare-label", type: "text", maxlength: 16, "aria-label": compareText("labelName")});
    label.addEventListener("change", compareRelabel);
    label.addEventListener("keydown", (event) => {
        if (event.key === "Enter") compareRelabel();
    });
    const remove = Page.make("button", {type: "button", id: "compare-remove", text: plain(compareText("remove")), onclick: compareRemove});
    const clear = Page.make("button", {type: "button", id: "compare-clear", text: plain(compareText("clear")), onclick: compareClear});
    const axes = await Page.call("compare", {notebook: Session.notebook, x: Compare.x, y: Compare.y});
    const axisX = TuningKit.select("compare-x", axes ? axes.axisX : [], Compare.x, (i) => { Compare.x = i; compareShow(); });
    const axisY = TuningKit.select("compare-y", axes ? axes.axisY : [], Compare.y, (i) => { Compare.y = i; compareShow(); });
    const labelRow = TuningKit.row("compare-label", plain(compareText("label")), label);
    const canvas = Page.make("canvas", {id: "compare-chart", width: 720, height: 400});
    section.append(Session.bar(), Page.make("div", {class: "tuning"},
        Page.make("div", {class: "panel"}, add, list, labelRow,
                  Page.make("div", {class: "buttons"}, remove, clear),
                  TuningKit.row("compare-x", plain(compareText("axisX")), axisX),
                  TuningKit.row("compare-y", plain(compareText("axisY")), axisY)),
        Page.make("div", {class: "results"},
                  Page.make("h2", {id: "compare-title", class: "chart-title"}),
                  canvas,
                  Page.make("ul", {id: "compare-legend", class: "legend", "aria-label": compareText("chart")}),
                  Page.make("p", {id: "compare-hint", class: "hint", text: compareText("hint")}),
                  Page.make("div", {id: "compare-table", class: "table-box"}))));
    Compare.chart = new Chart(canvas, {label: compareText("chart")});
    if (!Compare.listening) {
        Compare.listening = true;
        Session.onChange((part) => {
            if (part === "all" || part === "kept_shots") compareShow();
        });
    }
    await compareShow(axes);
}

function compareShowLabel() {
    const field = document.getElementById("compare-label");
    const shot = compareShots()[Compare.chosen];
    field.disabled = !shot;
    field.value = shot ? shot.label : "";
}

// The list, the chart, the legend and the table of the kept shots (answer: the core's, if asked).
async function compareShow(answer) {
    const compared = answer || (await Page.call("compare", {notebook: Session.notebook, x: Compare.x, y: Compare.y}));
    if (!compared) return;
    const kept = compareShots();
    Compare.chosen = Math.min(Compare.chosen, kept.length - 1);
    const list = document.getElementById("compare-shots");
    list.replaceChildren(...compared.shots.map((shot) => Page.make("option", {text: shot.label + ": " + shot.name})));
    list.selectedIndex = Compare.chosen;
    compareShowLabel();
    document.getElementById("compare-title").textContent = kept.length ? compared.title : "";
    document.getElementById("compare-hint").hidden = kept.length > 0;
    const legend = document.getElementById("compare-legend");
    legend.replaceChildren(...compared.shots.map((shot) =>
        Page.make("li", {}, Page.make("span", {class: "swatch", style: "background:" + shot.colour, "aria-hidden": "true"}),
                  Page.make("span", {text: shot.label + " – " + shot.name}))));
    const canvas = document.getElementById("compare-chart");
    canvas.setAttribute("aria-description", compared.description);
    const series = compared.shots.filter((shot) => shot.x.length).map((shot) => ({x: shot.x, y: shot.y, colour: shot.colour}));
    await Compare.chart.setSeries(series, {x: compared.xTitle});
    const table = document.getElementById("compare-table");
    table.replaceChildren(kept.length ? Page.table([compared.header, ...compared.rows], {class: "cells", "aria-label": compareText("table")}, {rowHeaders: true}) : "");
}

async function compareAdd() {
    const kept = await Page.call("keep-shot", {notebook: Session.notebook});
    if (!kept) return;
    Session.notebook = kept.notebook;
    Compare.chosen = compareShots().length - 1;
    Session.changed("kept_shots");
}

function compareRemove() {
    if (Compare.chosen < 0) return;
    compareShots().splice(Compare.chosen, 1);
    Session.changed("kept_shots");
}

function compareClear() {
    compareShots().length = 0;
    Session.changed("kept_shots");
}

// A shot keeps a label: an emptied field gives the old one back.
function compareRelabel() {
    const field = document.getElementById("compare-label");
    const shot = compareShots()[Compare.chosen];
    if (!shot) return;
    const label = field.value.trim();
    if (label && label !== shot.label) {
        shot.label = label;
        Session.changed("kept_shots");
    } else {
        field.value = shot.label;
    }
}

Page.addView({key: "compare", title: () => compareText("title"), build: compareBuild, shown: () => compareShow()});
