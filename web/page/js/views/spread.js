// The tuning window's "Rozptyl": a string of shots of the session's gun with its inputs scattered
// by the standard deviations of the notebook's "spread", with its count and seed; the histogram of
// the velocities and the string's figures. The string is a long job: a progress bar and "Stop".
"use strict";

const Spread = {
    result: null, // the last string's histogram, figures and share over the limit
    job: null,
};

function spreadText(key) {
    return Page.text(["spread-window", "spread"], key);
}

async function spreadBuild(section) {
    const plain = Page.plain;
    const fields = await Page.call("spread-fields", {notebook: Session.notebook});
    if (!fields) return;
    const rows = fields.labels.map((label, i) => {
        const id = "spread-sd-" + i;
        const input = Page.make("input", {id, type: "text", inputmode: "decimal", value: fields.deviations[i], size: 7});
        input.addEventListener("change", spreadSettingsEdited);
        return Page.make("tr", {}, Page.make("th", {scope: "row"}, Page.make("label", {for: id, text: label})),
                         Page.make("td", {}, input, Page.make("span", {class: "unit", text: " %"})));
    });
    const deviations = Page.make("table", {class: "cells deviations", "aria-labelledby": "spread-sd-title"},
        Page.make("thead", {}, Page.make("tr", {}, Page.make("th", {scope: "col", text: spreadText("parameter")}),
                                         Page.make("th", {scope: "col", text: spreadText("deviation")}))),
        Page.make("tbody", {}, ...rows));
    const whole = (id, value) => {
        const input = Page.make("input", {id, type: "text", inputmode: "numeric", value, size: 10});
        input.addEventListener("change", spreadSettingsEdited);
        return input;
    };
    const run = Page.make("button", {type: "button", id: "spread-run", text: plain(spreadText("run")), onclick: spreadRun});
    const job = TuningJob.of(Spread, {id: "spread", label: plain(spreadText("run")), stop: Page.text("ladder", "stop"), keepStop: true,
                                      disables: [run]});
    const canvas = Page.make("canvas", {id: "spread-chart", width: 720, height: 400});
    section.append(Session.bar(), Page.make("div", {class: "tuning"},
        Page.make("div", {class: "panel"},
                  Page.make("p", {id: "spread-sd-title", class: "caption", text: plain(spreadText("deviations"))}), deviations,
                  TuningKit.row("spread-shots", plain(spreadText("shots")), whole("spread-shots", fields.shots)),
                  TuningKit.row("spread-seed", plain(spreadText("seed")), whole("spread-seed", fields.seed)),
                  Page.make("div", {class: "buttons"}, run, job.element)),
        Page.make("div", {class: "results"},
                  Page.make("h2", {id: "spread-title", class: "chart-title"}), canvas, Page.make("p", {id: "spread-hint", class: "hint", text: spreadText("hint")}),
                  Page.make("div", {id: "spread-figures", class: "table-box"}),
                  Page.make("p", {id: "spread-over", "aria-label": spreadText("overLimit")}))));
    Spread.chart = new Chart(canvas, {label: spreadText("chart")});
    await spreadShow();
}

// The fields' texts into the notebook, taken as the desktop's spin boxes take them, and shown back.
async function spreadSettingsEdited() {
    const inputs = [...document.querySelectorAll("#view-spread table.deviations input")];
    const shots = document.getElementById("spread-shots"), seed = document.getElementById("spread-seed");
    const sent = inputs.concat([shots, seed]).map((input) => input.value);
    const taken = await Page.call("spread-settings", {notebook: Session.notebook, deviations: sent.slice(0, inputs.length),
                                                      shots: shots.value, seed: seed.value});
    if (!taken) return;
    Session.notebook = taken.notebook;
    Session.changed("spread");
    const fields = await Page.call("spread-fields", {notebook: Session.notebook});
    if (!fields) return;
    // A field typed into since, or being typed into, keeps its text: its own change comes next.
    inputs.concat([shots, seed]).forEach((input, i) => {
        const shown = i < inputs.length ? fields.deviations[i] : i === inputs.length ? fields.shots : fields.seed;
        if (input.value === sent[i] && input !== document.activeElement) input.value = shown;
    });
}

async function spreadRun() {
    const result = await Spread.job.run("spread", {notebook: Session.notebook});
    if (result) Spread.result = result;
    await spreadShow();
}

async function spreadShow() {
    const result = Spread.result;
    document.getElementById("spread-hint").hidden = !!result;
    document.getElementById("spread-figures").replaceChildren(
        result ? Page.table([result.header, ...result.rows], {class: "cells", "aria-label": spreadText("figures")}, {rowHeaders: true}) : "");
    document.getElementById("spread-over").textContent = result ? result.overLimit : "";
    document.getElementById("spread-title").textContent = result ? result.yTitle : "";
    if (!result) {
        await Spread.chart.setSeries([]);
        return;
    }
    const bars = result.histogram;
    const end = bars.from + bars.width * bars.counts.length;
    await Spread.chart.setSeries([{x: [bars.from, end], y: [0, Math.max(...bars.counts)], colour: "#0000ff", bars}],
                                 {x: result.xTitle});
}

Page.addView({key: "spread", title: () => spreadText("title"), build: spreadBuild});
