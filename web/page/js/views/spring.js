// The spring force (the window "Výpočet pružiny"): the wire, the outer diameter, the active coils,
// the compression and the shear modulus give the force in newtons.
"use strict";

const Spring = {
    texts: null, // the five fields' texts, kept across a change of language
    force: "0",
};

const SpringLabels = ["wire", "outerDiameter", "coils", "compression", "modulus"];

function springText(key) {
    return Page.text("spring", key);
}

async function springBuild(section) {
    const layout = await Core.call("spring");
    if (!Spring.texts) Spring.texts = layout.fields.map((field) => field.text);
    const inputs = Page.make("fieldset", {class: "inputs"}, Page.make("legend", {text: springText("parameters")}));
    layout.fields.forEach((field, i) => {
        const id = "spring-field-" + i;
        const input = Page.make("input", {id, type: "text", inputmode: "decimal", value: Spring.texts[i]});
        input.addEventListener("input", () => (Spring.texts[i] = input.value));
        input.addEventListener("keydown", (event) => {
            if (event.key === "Enter") springRun();
        });
        inputs.append(Page.make("div", {class: "field"}, Page.make("label", {for: id, text: springText(SpringLabels[i])}),
                                input, Page.make("span", {class: "unit", text: field.unit})));
    });
    const force = Page.make("input", {id: "spring-force", type: "text", readonly: "", value: Spring.force});
    const result = Page.make("fieldset", {class: "inputs"}, Page.make("legend", {text: springText("calculate")}),
        Page.make("button", {type: "button", id: "spring-run", text: springText("calculate"), onclick: springRun}),
        Page.make("div", {class: "field"}, Page.make("label", {for: "spring-force", text: springText("force")}), force));
    section.append(Page.make("h2", {text: springText("title")}), Page.make("div", {class: "spring"}, inputs, result));
}

async function springRun() {
    const result = await Page.call("spring-force", {fields: Spring.texts});
    if (!result) return;
    Spring.force = result.text;
    document.getElementById("spring-force").value = result.text;
}

Page.addView({key: "spring", title: () => springText("title"), build: springBuild});
