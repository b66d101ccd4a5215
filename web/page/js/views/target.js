// The tuning window's "Cíl" tab: which value of an input between two ends reaches a goal (an
// energy, a velocity, the legal limit less a margin, or the largest velocity, energy or
// efficiency), with the result over the interval; "Použít" writes the value found into the
// session's gun and the calculation view's field. Its settings are the session notebook's
// "target"; the search runs as a long job that "Zastavit" ends.
"use strict";

const TargetView = {
    texts: null, // the number fields as typed: {from, to, energy, velocity, margin}
    answer: null, // the last search's result
    searched: false, // a search was asked for: it follows the gun
    stale: false,
};

function targetText(key) {
    return Page.plain(Page.text("target", key));
}

const TargetGoals = [["energy", "energyOn", "energy"], ["velocity", "velocityOn", "velocity"],
                     ["limit_less_margin", "limitOn", "margin"], ["maximum", "maximumOn", null]];

async function targetBuild(section) {
    const choices = await Core.call("tuning-choices");
    const settings = Session.notebook.target;
    if (!TargetView.texts) TargetView.texts = (await Core.call("tuning-texts", {notebook: Session.notebook})).target;
    const texts = TargetView.texts;
    const job = TuningJob.of(TargetView);
    const number = (id, key, name) => {
        const input = Page.make("input", {id, type: "text", inputmode: "decimal", value: texts[key]});
        if (name) input.setAttribute("aria-label", name);
        input.addEventListener("input", () => (texts[key] = input.value));
        input.addEventListener("change", targetStoreTexts);
        input.addEventListener("keydown", (event) => event.key === "Enter" && targetSolve());
        return input;
    };
    const form = Page.make("div", {class: "tuning-form"},
        sweepRow(targetText("input"), sweepSelect("target-input", choices.inputs, settings.input, targetInputChanged)),
        sweepRow(targetText("from"), number("target-from", "from")),
        sweepRow(targetText("to"), number("target-to", "to")));
    const goal = Page.make("fieldset", {class: "goal"}, Page.make("legend", {text: targetText("goal")}));
    for (const [key, labelKey, field] of TargetGoals) {
        const radio = Page.make("input", {type: "radio", name: "target-goal", id: "target-goal-" + key, value: key});
        radio.checked = settings.goal === key;
        radio.addEventListener("change", () => {
            Session.notebook.target.goal = key;
            Session.changed("target");
        });
        const control = field ? number("target-" + field, field, targetText(field))
                              : sweepSelect("target-maximum", choices.maxima.map((m) => ({key: m.key, label: m.text})), settings.maximum, (value) => {
                                  Session.notebook.target.maximum = value;
                                  Session.changed("target");
                              });
        if (!field) control.setAttribute("aria-label", targetText("maximum"));
        goal.append(Page.make("div", {class: "goal-row"}, radio, Page.make("label", {for: radio.id, text: targetText(labelKey)}), control,
                              Page.make("span", {text: field === "margin" ? "%" : ""})));
    }
    const solve = Page.make("button", {type: "button", id: "target-solve", text: targetText("solve"), onclick: targetSolve});
    const apply = Page.make("button", {type: "button", id: "target-apply", text: targetText("apply"), onclick: targetApply});
    const result = Page.make("output", {id: "target-result", class: "shot", "aria-label": targetText("result")});
    const left = Page.make("div", {class: "tuning-left"}, form, goal, Page.make("div", {class: "buttons"}, solve, apply), job.element, result);
    const canvas = Page.make("canvas", {id: "target-chart", width: 720, height: 420});
    const hint = Page.make("p", {id: "target-hint", class: "hint", text: Page.text("tuning", "targetHint")});
    section.append(Session.bar(), Page.make("div", {class: "tuning"}, left, Page.make("div", {class: "tuning-right"}, hint, canvas)));
    canvas.setAttribute("aria-description", targetText("description"));
    TargetView.chart = new Chart(canvas, {label: targetText("chart")});
    await targetShow();
}

async function targetStoreTexts() {
    const result = await Page.call("target-settings", {notebook: Session.notebook, texts: TargetView.texts});
    if (!result) return;
    Session.notebook.target = result.settings;
    Session.changed("target");
}

// The range fields around the gun's value of the input (keep: the typed range while it holds it).
async function targetRange(keep) {
    const texts = TargetView.texts;
    const range = await Page.call("tuning-range", {notebook: Session.notebook, part: "target", from: texts.from, to: texts.to, keep});
    if (!range) return;
    texts.from = range.from;
    texts.to = range.to;
    document.getElementById("target-from").value = range.from;
    document.getElementById("target-to").value = range.to;
}

async function targetInputChanged(key) {
    Session.notebook.target.input = key;
    Session.changed("target");
    await targetRange(false);
}

async function targetSolve() {
    if (!Session.hasGun()) return;
    TargetView.searched = true;
    const apply = document.getElementById("target-apply");
    apply.disabled = true;
    document.getElementById("target-result").textContent = Page.text("tuning", "searching");
    const result = await TargetView.job.run("target", {notebook: Session.notebook, texts: TargetView.texts});
    if (!result) {
        document.getElementById("target-result").textContent = "";
        return;
    }
    Session.notebook.target = result.settings;
    Session.changed("target");
    TargetView.answer = result;
    await targetShow();
}

async function targetShow() {
    const answer = TargetView.answer;
    document.getElementById("target-hint").hidden = Boolean(answer);
    document.getElementById("target-apply").disabled = !(answer && answer.apply);
    if (!answer) {
        await TargetView.chart.setSeries([]);
        return;
    }
    document.getElementById("target-result").textContent = answer.text;
    const curve = answer.curve;
    const level = curve.target === null ? null : {y: curve.target, text: curve.targetText, colour: "#008c00", inView: curve.targetNear};
    await TargetView.chart.setSeries([{x: curve.x, y: curve.y, colour: "#c80000"}], {x: curve.xTitle, y: curve.yTitle},
                                     {level, marker: curve.marker});
}

// "Použít": the value found into the session's gun and the calculation view's field.
function targetApply() {
    const apply = TargetView.answer && TargetView.answer.apply;
    if (!apply) return;
    Session.notebook.gun.fields[apply.key] = apply.text;
    Calculation.fields[apply.field] = apply.text;
    const field = document.getElementById("calc-field-" + apply.field);
    if (field) field.value = apply.text;
    Session.changed("gun");
}

async function targetGunChanged() {
    TargetView.stale = false;
    await targetRange(true);
    if (TargetView.searched) await targetSolve();
}

Page.addView({key: "target", title: () => Page.plain(Page.text("tuning", "targetTitle")), build: targetBuild,
              shown: followGun("target", TargetView, targetGunChanged, targetBuild)});
