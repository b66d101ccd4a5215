// The calculation window: the name and the sixteen fields, "Výpočet", the seven lines and the
// details, the plot of the chosen history, "Načti" and "Ulož" with report files.
"use strict";

const Calculation = {
    name: "",
    fields: null, // the sixteen texts, kept across a change of language
    keys: [], // the fields' names in the notebook ("CalibreMm", ...)
    lines: [],
    histories: null,
    axisX: 0,
    axisY: 0,
};

// The energy ceiling of "Limit energie", kept as the desktop keeps it in its settings.
const CeilingKey = "ferolka.energyLimit";

function calculationText(key) {
    return Page.text("calculation", key);
}

async function calculationBuild(section) {
    const layout = await Core.call("fields");
    if (!Calculation.fields) Calculation.fields = layout.fields.map(() => "0");
    Calculation.keys = layout.fields.map((field) => field.key);
    Calculation.axisTitles = {x: layout.axisX, y: layout.axisY};
    const inputs = Page.make("fieldset", {class: "inputs"}, Page.make("legend", {text: calculationText("inputs")}));
    const name = Page.make("input", {id: "calc-name", type: "text", value: Calculation.name});
    name.addEventListener("input", () => (Calculation.name = name.value));
    inputs.append(Page.make("div", {class: "field wide"}, Page.make("label", {for: "calc-name", text: calculationText("name").trim()}), name));
    layout.fields.forEach((field, i) => {
        const input = Page.make("input", {id: "calc-field-" + i, type: "text", inputmode: "decimal",
                                          value: Calculation.fields[i]});
        input.addEventListener("input", () => (Calculation.fields[i] = input.value));
        input.addEventListener("keydown", (event) => {
            if (event.key === "Enter") calculationRun();
        });
        inputs.append(Page.make("div", {class: "field"}, Page.make("label", {for: input.id, text: field.label}),
                                input, Page.make("span", {class: "unit", text: field.unit})));
    });

    const buttons = Page.make("div", {class: "buttons"},
        Page.make("button", {type: "button", id: "calc-load", text: calculationText("load"), onclick: calculationLoad}),
        Page.make("button", {type: "button", id: "calc-run", text: calculationText("calculate"), onclick: calculationRun}),
        Page.make("button", {type: "button", id: "calc-save", text: calculationText("save"), onclick: calculationSave}),
        Page.make("button", {type: "button", id: "calc-limit", text: calculationText("limitAction"),
                             title: calculationText("limitHint"), onclick: calculationLimit}),
        Page.make("button", {type: "button", id: "calc-pellet", text: calculationText("pelletAction"), onclick: pelletDialogOpen}));
    const axis = (legendKey, items, selected, onChange, group) => {
        const set = Page.make("fieldset", {class: "axis"}, Page.make("legend", {text: calculationText(legendKey)}));
        items.forEach((item, i) => {
            const id = group + "-" + i;
            const radio = Page.make("input", {type: "radio", name: group, id, value: String(i)});
            radio.checked = i === selected;
            radio.addEventListener("change", () => onChange(i));
            set.append(Page.make("div", {}, radio, Page.make("label", {for: id, text: item.replace(/\s+/g, " ")})));
        });
        return set;
    };
    const plotCanvas = Page.make("canvas", {id: "calc-plot", width: 640, height: 360});
    const readoutX = Page.make("output", {id: "calc-readout-x", "aria-label": calculationText("positionX")});
    const readoutY = Page.make("output", {id: "calc-readout-y", "aria-label": calculationText("positionY")});
    const memo = Page.make("pre", {id: "calc-result", "aria-live": "polite", "aria-label": calculationText("result").replace(":", "")});
    const details = Page.make("pre", {id: "calc-details"});

    section.append(Page.make("div", {class: "calculation"},
        Page.make("div", {class: "left"}, inputs, buttons,
                  Page.make("div", {class: "axes"},
                      axis("axisY", layout.axisY, Calculation.axisY, (i) => { Calculation.axisY = i; calculationPlot(); }, "calc-y"),
                      axis("axisX", layout.axisX, Calculation.axisX, (i) => { Calculation.axisX = i; calculationPlot(); }, "calc-x"))),
        Page.make("div", {class: "right"}, plotCanvas,
                  Page.make("fieldset", {class: "position"}, Page.make("legend", {text: calculationText("position")}),
                                   readoutX, readoutY),
                  memo,
                  Page.make("button", {type: "button", id: "calc-clear", text: calculationText("clear"),
                                       onclick: () => { Calculation.lines = []; calculationShowLines(); }}),
                  details)));
    Calculation.chart = new Chart(plotCanvas, {
        label: calculationText("position"),
        // As the window's "Poloha v grafu": the core words the point with the precision of the span shown.
        onReadout: (x, y, view) =>
            Core.call("readout", {x, y, xLow: view.x0, xHigh: view.x1, yLow: view.y0, yHigh: view.y1})
                .then((text) => {
                    readoutX.textContent = text.x;
                    readoutY.textContent = text.y;
                })
                .catch(() => {}),
    });
    Page.acceptDrops(section, ([file]) => calculationOpenReport(file));
    calculationShowLines();
    await calculationPlot();
}

function calculationShowLines() {
    document.getElementById("calc-result").textContent = [calculationText("result")].concat(Calculation.lines).join("\n");
}

async function calculationPlot() {
    const h = Calculation.histories;
    if (!h || !h.plotted[Calculation.axisX][Calculation.axisY]) {
        await Calculation.chart.setSeries([]);
        return;
    }
    // Red, as the window draws the shot; the axes titled by the items chosen.
    const [x0, x1, y0, y1] = h.ranges[Calculation.axisX][Calculation.axisY];
    await Calculation.chart.setSeries([{x: h.x[Calculation.axisX], y: h.y[Calculation.axisY], colour: "#ff0000"}],
                                      {x: Calculation.axisTitles.x[Calculation.axisX], y: Calculation.axisTitles.y[Calculation.axisY]},
                                      {full: {x0, x1, y0, y1}});
}

async function calculationRun() {
    const args = {name: Calculation.name, fields: Calculation.fields};
    const ceiling = localStorage.getItem(CeilingKey);
    if (ceiling !== null) args.energyLimit = Number(ceiling);
    const result = await Page.call("calculate", args);
    if (!result) return;
    if (result.message) {
        await Page.showMessage(result.message);
        if (result.field >= 0) {
            const field = document.getElementById("calc-field-" + result.field);
            field.focus();
            field.select();
        }
        return;
    }
    Calculation.lines = Calculation.lines.concat(result.lines);
    Calculation.histories = result.histories;
    calculationShowLines();
    document.getElementById("calc-details").textContent = result.details.join("\n");
    await calculationPlot();
}

// "Limit energie": the ceiling typed in the page's separator, kept in localStorage as the desktop
// keeps it in its settings. Enter keeps it, Escape or "Zrušit" leaves it as it was.
async function calculationLimit() {
    const saved = localStorage.getItem(CeilingKey);
    const shown = await Page.call("energy-ceiling", saved === null ? {} : {saved: Number(saved)});
    if (!shown) return;
    const input = Page.make("input", {id: "limit-value", type: "text", inputmode: "decimal", value: shown.text});
    const ok = Page.make("button", {type: "button", text: "OK"});
    const cancel = Page.make("button", {type: "button", text: Page.text("session", "cancel")});
    const box = Page.make("div", {id: "limit", class: "dialog", role: "dialog", "aria-modal": "true", "aria-labelledby": "limit-title"},
                          Page.make("h2", {id: "limit-title", text: calculationText("limit")}),
                          Page.make("label", {for: "limit-value", class: "prompt", text: calculationText("limitPrompt")}),
                          input, Page.make("div", {class: "buttons"}, ok, cancel));
    document.body.append(box);
    const release = Page.holdFocus(box);
    input.focus();
    input.select();
    const keep = await new Promise((resolve) => {
        ok.addEventListener("click", () => resolve(true));
        cancel.addEventListener("click", () => resolve(false));
        box.addEventListener("keydown", (event) => {
            if (event.key === "Escape") resolve(false);
            else if (event.key === "Enter" && event.target === input) resolve(true);
        });
    });
    box.remove();
    release();
    if (!keep) return;
    const typed = await Page.call("energy-ceiling", {text: input.value});
    if (typed) localStorage.setItem(CeilingKey, String(typed.limit));
}

async function calculationOpenReport(file) {
    const result = await Page.call("load-report", {path: "/in/" + file.name}, {files: {[file.name]: file.bytes}});
    if (result) calculationShowGun(result.name, result.fields);
}

// A gun into the fields: a report loaded, a notebook opened.
function calculationShowGun(name, fields) {
    Calculation.name = name;
    Calculation.fields = fields;
    const shown = document.getElementById("calc-name");
    if (!shown) return;
    shown.value = name;
    fields.forEach((text, i) => (document.getElementById("calc-field-" + i).value = text));
}

async function calculationLoad() {
    const file = await Page.chooseFile(".txt");
    if (file) await calculationOpenReport(file);
}

async function calculationSave() {
    const result = await Page.call("save-report", {name: Calculation.name, fields: Calculation.fields, path: "/out/report.txt"});
    if (result) Page.download((Calculation.name.trim() || "ferolka") + ".txt", result.files["/out/report.txt"]);
}

Page.addView({key: "calculation", title: () => calculationText("calculate"), build: calculationBuild});
