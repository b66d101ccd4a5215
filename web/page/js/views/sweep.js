// The tuning window's "Závislost" tab: one input swept over a range with the chosen result drawn
// against it, the table of the shots and a slider over the range whose shot shows at once; with a
// second input, the map of the energy over both. Its settings are the session notebook's "sweep",
// which every command reads; the sweep runs as a long job that "Zastavit" ends.
"use strict";

const SweepView = {
    texts: null, // the range fields as typed: {from, to, secondFrom, secondTo}
    answer: null, // the last sweep's result
    ran: null, // the notebook's "sweep" it ran with
    picked: null, // the map's cell read out
    stale: false, // the gun changed while the view was hidden
};

function sweepText(key) {
    return Page.plain(Page.text("sweep", key));
}

function sweepSelect(id, items, selected, onChange) {
    const select = Page.make("select", {id});
    for (const item of items) {
        const option = Page.make("option", {value: item.key, text: item.label || item.title});
        option.selected = item.key === selected;
        select.append(option);
    }
    select.addEventListener("change", () => onChange(select.value));
    return select;
}

// A row of the form: its label and its control.
function sweepRow(labelText, control) {
    return Page.make("div", {class: "field"}, Page.make("label", {for: control.id, text: labelText}), control);
}

async function sweepBuild(section) {
    const choices = await Core.call("tuning-choices");
    const settings = Session.notebook.sweep;
    if (!SweepView.texts) SweepView.texts = (await Core.call("tuning-texts", {notebook: Session.notebook})).sweep;
    const texts = SweepView.texts;
    const job = TuningJob.of(SweepView);

    const number = (id, key) => {
        const input = Page.make("input", {id, type: "text", inputmode: "decimal", value: texts[key]});
        input.addEventListener("input", () => (texts[key] = input.value));
        input.addEventListener("change", sweepStoreTexts);
        input.addEventListener("keydown", (event) => event.key === "Enter" && sweepRun());
        return input;
    };
    const count = (id, most, get, set) => {
        const input = Page.make("input", {id, type: "number", min: "2", max: String(most), step: "1", value: String(get())});
        input.addEventListener("change", () => {
            if (Number.isInteger(input.valueAsNumber)) set(input.valueAsNumber);
            Session.changed("sweep");
        });
        return input;
    };
    const second = settings.second;
    const secondControls = [];
    const form = Page.make("div", {class: "tuning-form"},
        sweepRow(sweepText("input"), sweepSelect("sweep-input", choices.inputs, settings.input, (key) => sweepInputChanged("sweep", key))),
        sweepRow(sweepText("from"), number("sweep-from", "from")),
        sweepRow(sweepText("to"), number("sweep-to", "to")),
        sweepRow(sweepText("points"), count("sweep-points", 1001, () => settings.points, (n) => (Session.notebook.sweep.points = n))),
        sweepRow(sweepText("result"), sweepSelect("sweep-result", choices.results, settings.result, (key) => {
            Session.notebook.sweep.result = key;
            Session.changed("sweep");
            sweepShow();
        })));
    const secondOn = Page.make("input", {type: "checkbox", id: "sweep-second-on"});
    secondOn.checked = second.on;
    secondOn.addEventListener("change", () => {
        Session.notebook.sweep.second.on = secondOn.checked;
        Session.changed("sweep");
        sweepShowSecondOn();
        sweepRun();
    });
    form.append(Page.make("div", {class: "check"}, secondOn, Page.make("label", {for: "sweep-second-on", text: sweepText("secondOn")})));
    for (const row of [
        sweepRow(sweepText("secondInput"), sweepSelect("sweep-second-input", choices.inputs, second.input, (key) => sweepInputChanged("second", key))),
        sweepRow(sweepText("secondFrom"), number("sweep-second-from", "secondFrom")),
        sweepRow(sweepText("secondTo"), number("sweep-second-to", "secondTo")),
        sweepRow(sweepText("secondPoints"), count("sweep-second-points", 101, () => second.points, (n) => (Session.notebook.sweep.second.points = n)))]) {
        secondControls.push(row.lastChild);
        form.append(row);
    }
    SweepView.secondControls = secondControls;

    const run = Page.make("button", {type: "button", id: "sweep-run", text: sweepText("run"), onclick: sweepRun});
    const slider = Page.make("input", {type: "range", id: "sweep-slider", min: "0", step: "1", value: "0"});
    slider.addEventListener("input", () => sweepSliderMoved(Number(slider.value)));
    const shot = Page.make("output", {id: "sweep-shot", class: "shot", "aria-label": sweepText("shot")});
    const readout = Page.make("output", {id: "sweep-readout", class: "readout", "aria-label": sweepText("readout")});
    const left = Page.make("div", {class: "tuning-left"}, form, Page.make("div", {class: "buttons"}, run), job.element,
                           Page.make("label", {for: "sweep-slider", text: sweepText("slider")}), slider, shot, readout);

    const chartCanvas = Page.make("canvas", {id: "sweep-chart", width: 720, height: 420});
    const mapCanvas = Page.make("canvas", {id: "sweep-map", width: 720, height: 500, role: "img", tabindex: "0",
                                           "aria-label": sweepText("chart"), hidden: ""});
    mapCanvas.addEventListener("click", (event) => sweepMapClicked(event));
    mapCanvas.addEventListener("keydown", sweepMapKey);
    const hint = Page.make("p", {id: "sweep-hint", class: "hint", text: Page.text("tuning", "sweepHint")});
    const table = Page.make("div", {id: "sweep-table", class: "table"});
    const right = Page.make("div", {class: "tuning-right"}, hint, chartCanvas, mapCanvas, table);
    section.append(Session.bar(), Page.make("div", {class: "tuning"}, left, right));
    SweepView.chart = new Chart(chartCanvas, {label: sweepText("chart"), onReadout: sweepPointPicked});
    sweepShowSecondOn();
    await sweepShow();
}

function sweepShowSecondOn() {
    const on = Session.notebook.sweep.second.on;
    for (const control of SweepView.secondControls) control.disabled = !on;
    document.getElementById("sweep-result").disabled = on;
}

// The typed numbers into the notebook, as the desktop keeps a field's number.
async function sweepStoreTexts() {
    const result = await Page.call("sweep-settings", {notebook: Session.notebook, texts: SweepView.texts});
    if (!result) return;
    Session.notebook.sweep = result.settings;
    Session.changed("sweep");
}

// A new input: its range around the gun's value, then the sweep.
async function sweepInputChanged(part, key) {
    if (part === "sweep") Session.notebook.sweep.input = key;
    else Session.notebook.sweep.second.input = key;
    await sweepRange(part, false);
    await sweepRun();
}

// The range fields of part around the gun's value (keep: the typed range while it holds it).
async function sweepRange(part, keep) {
    const [fromKey, toKey] = part === "sweep" ? ["from", "to"] : ["secondFrom", "secondTo"];
    const texts = SweepView.texts;
    const range = await Page.call("tuning-range", {notebook: Session.notebook, part, from: texts[fromKey], to: texts[toKey], keep});
    if (!range) return;
    texts[fromKey] = range.from;
    texts[toKey] = range.to;
    const prefix = part === "sweep" ? "sweep-" : "sweep-second-";
    document.getElementById(prefix + "from").value = range.from;
    document.getElementById(prefix + "to").value = range.to;
}

// The size of the map's cells as EnergyMap lays them out on its canvas.
function sweepMapArea() {
    const canvas = document.getElementById("sweep-map");
    const area = EnergyMap.area(canvas.width, canvas.height, 3);
    return [area.width, area.height];
}

async function sweepRun() {
    if (!Session.hasGun()) return;
    performance.mark("ferolka-sweep-start");
    const result = await SweepView.job.run("sweep", {notebook: Session.notebook, texts: SweepView.texts, mapArea: sweepMapArea()});
    if (!result) return;
    Session.notebook.sweep = result.settings;
    Session.changed("sweep");
    SweepView.answer = result;
    SweepView.ran = result.settings;
    SweepView.picked = null;
    document.getElementById("sweep-readout").textContent = "";
    await sweepShow();
    performance.mark("ferolka-sweep-end");
    performance.measure("ferolka-sweep", "ferolka-sweep-start", "ferolka-sweep-end");
}

// The last sweep: the curve of the chosen result or the map, the table and the slider.
async function sweepShow() {
    const answer = SweepView.answer;
    const chartCanvas = document.getElementById("sweep-chart");
    const mapCanvas = document.getElementById("sweep-map");
    document.getElementById("sweep-hint").hidden = Boolean(answer);
    sweepShowTable(answer ? answer.rows : []);
    const slider = document.getElementById("sweep-slider");
    if (!answer) {
        mapCanvas.hidden = true;
        await SweepView.chart.setSeries([]);
        return;
    }
    mapCanvas.hidden = !answer.map;
    chartCanvas.hidden = Boolean(answer.map);
    slider.max = String(answer.slider.steps);
    slider.value = String(answer.slider.position);
    document.getElementById("sweep-shot").textContent = answer.slider.text;
    if (answer.map) {
        EnergyMap.draw(mapCanvas, answer.map, SweepView.picked);
        mapCanvas.setAttribute("aria-description", answer.map.description);
        return;
    }
    await sweepDrawCurve(answer.curve.marker);
}

// The result chosen, in the order of the curve's results.
function sweepOutput() {
    return Math.max(0, document.getElementById("sweep-result").selectedIndex);
}

async function sweepDrawCurve(marker) {
    const curve = SweepView.answer.curve;
    const output = sweepOutput();
    const level = output === curve.limitResult ? {y: curve.limit, text: curve.limitText, colour: "#008c00", inView: curve.limitNear} : null;
    SweepView.chart.canvas.setAttribute("aria-description", curve.descriptions[output]);
    await SweepView.chart.setSeries([{x: curve.x, y: curve.results[output], colour: "#c80000"}],
                                    {x: curve.xTitle, y: curve.titles[output]}, {level, marker});
}

function sweepShowTable(rows) {
    document.getElementById("sweep-table").replaceChildren(rows.length ? Page.table(rows, {id: "sweep-rows"}) : "");
}

// The point of the curve nearest the click: its readout.
function sweepPointPicked(x) {
    const curve = SweepView.answer && SweepView.answer.curve;
    if (!curve) return;
    let best = 0;
    curve.x.forEach((value, i) => {
        if (Math.abs(value - x) < Math.abs(curve.x[best] - x)) best = i;
    });
    document.getElementById("sweep-readout").textContent = curve.readouts[sweepOutput()][best];
}

function sweepMapClicked(event) {
    const map = SweepView.answer && SweepView.answer.map;
    if (!map) return;
    const canvas = event.currentTarget;
    const rect = canvas.getBoundingClientRect();
    const cell = EnergyMap.cellAt(canvas, map, (event.clientX - rect.left) * canvas.width / rect.width,
                                  (event.clientY - rect.top) * canvas.height / rect.height);
    if (cell !== null) sweepPickCell(cell);
}

function sweepPickCell(cell) {
    const map = SweepView.answer.map;
    SweepView.picked = cell;
    EnergyMap.draw(document.getElementById("sweep-map"), map, cell);
    document.getElementById("sweep-readout").textContent = map.readouts[cell];
}

// The arrow keys move the cell read out, as a click picks one.
function sweepMapKey(event) {
    const map = SweepView.answer && SweepView.answer.map;
    const steps = {ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1]}[event.key];
    if (!map || !steps) return;
    event.preventDefault();
    const picked = SweepView.picked === null ? 0 : SweepView.picked;
    const i = Math.min(map.columns - 1, Math.max(0, Math.floor(picked / map.rows) + steps[0]));
    const j = Math.min(map.rows - 1, Math.max(0, picked % map.rows + steps[1]));
    sweepPickCell(SweepView.picked === null ? 0 : i * map.rows + j);
}

// The shot at the slider's value over the range swept, and the marker there, at once.
async function sweepSliderMoved(position) {
    if (!SweepView.ran) return;
    performance.mark("ferolka-slider-start");
    const notebook = Object.assign({}, Session.notebook, {sweep: SweepView.ran});
    const shot = await Page.call("slider-shot", {notebook, position});
    if (!shot || Number(document.getElementById("sweep-slider").value) !== position) return;
    document.getElementById("sweep-shot").textContent = shot.text;
    if (SweepView.answer.curve) await sweepDrawCurve(shot.value);
    performance.mark("ferolka-slider-end");
    performance.measure("ferolka-slider", "ferolka-slider-start", "ferolka-slider-end");
}

// A new gun: the ranges kept while they hold its values, and the sweep again.
async function sweepGunChanged() {
    SweepView.stale = false;
    await sweepRange("sweep", true);
    await sweepRange("second", true);
    await sweepRun();
}

// A new legal limit: the limit's line and contour of the sweep shown, as the core draws them.
Session.onChange((part) => {
    if (part !== "limit" || !SweepView.answer) return;
    if (!document.getElementById("view-sweep").hidden) sweepRun();
    else SweepView.stale = true;
});

Page.addView({key: "sweep", title: () => Page.plain(Page.text("tuning", "sweepTitle")), build: sweepBuild,
              shown: followGun("sweep", SweepView, sweepGunChanged, sweepBuild)});
