// The tuning ladder ("Ladicí žebřík"): the notebook's chronograph strings, each tagged with the
// varied input's value it was shot with, the inputs fitted to all of them and the fitted model's
// curve over the varied input; the settings in the notebook's "ladder", the fit in "ladder_fits".
"use strict";

const Ladder = {
    result: null, // the last fit's values, table and picture
    job: null,
    listening: false,
};

function ladderText(key) {
    return Page.text(["ladder-window", "ladder"], key);
}

async function ladderBuild(section) {
    section.append(Session.bar(), Page.make("div", {class: "tuning"},
        Page.make("div", {class: "panel", id: "ladder-panel"}),
        Page.make("div", {class: "results"},
                  Page.make("h2", {id: "ladder-title", class: "chart-title"}),
                  Page.make("canvas", {id: "ladder-chart", width: 720, height: 420}),
                  Page.make("ul", {id: "ladder-legend", class: "legend", "aria-label": ladderText("chart")}),
                  Page.make("div", {id: "ladder-table", class: "table-box"}))));
    Ladder.chart = new Chart(document.getElementById("ladder-chart"), {label: ladderText("chart")});
    if (!Ladder.listening) {
        Ladder.listening = true;
        Session.onChange((part) => {
            if (part === "all" || part === "strings") ladderShowSettings();
        });
    }
    await ladderShowSettings();
    await ladderShow();
}

// The settings and the strings with their values, as the notebook holds them.
async function ladderShowSettings() {
    const fields = await Page.call("ladder-fields", {notebook: Session.notebook});
    const panel = document.getElementById("ladder-panel");
    if (!fields || !panel) return;
    const plain = Page.plain;
    const edited = () => ladderSettingsEdited();
    const points = Page.make("input", {id: "ladder-points", type: "text", inputmode: "numeric", value: fields.points, size: 6});
    points.addEventListener("change", edited);
    const strings = fields.strings.map((string, i) => {
        const id = "ladder-value-" + i;
        const value = Page.make("input", {id, type: "text", inputmode: "decimal", value: string.value, size: 8});
        value.addEventListener("change", edited);
        return Page.make("tr", {}, Page.make("th", {scope: "row"}, Page.make("label", {for: id, text: string.name})),
                         Page.make("td", {}, value));
    });
    const run = Page.make("button", {type: "button", id: "ladder-run", text: plain(ladderText("run")), onclick: ladderRun});
    const job = TuningJob.of(Ladder, {id: "ladder", label: plain(ladderText("run")), stop: ladderText("stop"),
                                      stopName: ladderText("stopName"), keepStop: true,
                                      disables: [run]});
    panel.replaceChildren(
        TuningKit.row("ladder-varied", plain(ladderText("varied")), TuningKit.select("ladder-varied", fields.inputs, fields.varied, edited)),
        TuningKit.row("ladder-fit", plain(ladderText("fit")), TuningKit.select("ladder-fit", fields.inputs, fields.fit, edited)),
        TuningKit.row("ladder-second", plain(ladderText("second")), TuningKit.select("ladder-second", fields.seconds, fields.second + 1, edited)),
        TuningKit.row("ladder-points", plain(ladderText("points")), points),
        Page.make("table", {class: "cells", id: "ladder-strings", "aria-label": ladderText("strings")},
                  Page.make("thead", {}, Page.make("tr", {}, Page.make("th", {scope: "col", text: ladderText("strings")}),
                                                   Page.make("th", {scope: "col", text: ladderText("value")}))),
                  Page.make("tbody", {}, ...strings)),
        Page.make("div", {class: "buttons"}, run, job.element),
        Page.make("pre", {id: "ladder-fitted", "aria-label": ladderText("fitted")}));
    ladderShowFitted();
}

async function ladderSettingsEdited() {
    const number = (id) => Number(document.getElementById(id).value);
    const points = document.getElementById("ladder-points");
    const inputs = [...document.querySelectorAll("#ladder-strings input")];
    const sent = inputs.concat([points]).map((input) => input.value);
    const taken = await Page.call("ladder-settings", {notebook: Session.notebook, varied: number("ladder-varied"),
                                                      fit: number("ladder-fit"), second: number("ladder-second") - 1,
                                                      points: points.value, values: sent.slice(0, inputs.length)});
    if (!taken) return;
    Session.notebook = taken.notebook;
    Session.changed("ladder");
    const fields = await Page.call("ladder-fields", {notebook: Session.notebook});
    if (!fields) return;
    // The settings as the notebook took them; a field typed into since, or being typed into,
    // keeps its text.
    document.getElementById("ladder-second").value = String(fields.second + 1);
    inputs.concat([points]).forEach((input, i) => {
        const shown = i < inputs.length ? fields.strings[i].value : fields.points;
        if (input.value === sent[i] && input !== document.activeElement) input.value = shown;
    });
}

function ladderShowFitted() {
    const fitted = document.getElementById("ladder-fitted");
    fitted.textContent = Ladder.result ? Ladder.result.fitted.join("\n") : "";
    fitted.hidden = !Ladder.result;
}

async function ladderRun() {
    const result = await Ladder.job.run("ladder", {notebook: Session.notebook});
    if (result) {
        Ladder.result = result;
        Session.notebook = result.notebook;
        Session.changed("ladder_fits");
    }
    ladderShowFitted();
    await ladderShow();
}

// The picture: each string's mean ± SD as marks, the model's curve as a line (its points that
// did not complete left out), with the core's titles and legends.
async function ladderShow() {
    const result = Ladder.result;
    document.getElementById("ladder-table").replaceChildren(
        result ? Page.table([result.header, ...result.rows], {class: "cells", "aria-label": ladderText("table")}, {rowHeaders: true}) : "");
    const legend = document.getElementById("ladder-legend");
    if (!result) {
        document.getElementById("ladder-title").textContent = "";
        legend.replaceChildren();
        await Ladder.chart.setSeries([]);
        return;
    }
    const picture = result.picture;
    document.getElementById("ladder-title").textContent = picture.title;
    const curve = {x: [], y: [], colour: picture.curveColour};
    picture.curveInput.forEach((x, i) => {
        if (picture.curveVelocity[i] === null) return;
        curve.x.push(x);
        curve.y.push(picture.curveVelocity[i]);
    });
    const strings = {x: picture.values, y: picture.means, colour: picture.stringsColour, marks: true, deviations: picture.deviations};
    await Ladder.chart.setSeries([curve, strings], {x: picture.xTitle}, {padding: {x: [0.05, 0], y: [0.05, 0]}});
    legend.replaceChildren(
        Page.make("li", {}, Page.make("span", {class: "swatch", style: "background:" + picture.stringsColour, "aria-hidden": "true"}),
                  Page.make("span", {text: picture.stringsLegend})),
        Page.make("li", {}, Page.make("span", {class: "swatch", style: "background:" + picture.curveColour, "aria-hidden": "true"}),
                  Page.make("span", {text: picture.curveLegend})));
}

Page.addView({key: "ladder", title: () => Page.plain(ladderText("title")), build: ladderBuild});
